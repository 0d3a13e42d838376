# Writes OUTPUT, a C++ source that holds the bytes of each file given as
# NAME=PATH in ASSETS (a list) as `extern const std::string_view NAME`,
# so the program carries its style sheet and scripts with nothing beside
# it. Each starts with a UTF-8 byte order mark, which a browser reads
# before a server's character set: served as Shift_JIS (as a server set up
# for the classic pages may serve them) they still read as UTF-8.
# Run as: cmake -DOUTPUT=... -DASSETS="kName=path;..." -P embed_assets.cmake
set(text "// Made by cmake/embed_assets.cmake from the files named below; do not edit.\n")
string(APPEND text "#include <string_view>\n\nnamespace tangocho {\n")
foreach(asset IN LISTS ASSETS)
  string(FIND "${asset}" "=" equals)
  string(SUBSTRING "${asset}" 0 ${equals} name)
  math(EXPR after "${equals} + 1")
  string(SUBSTRING "${asset}" ${after} -1 path)
  file(READ "${path}" hex HEX)
  string(PREPEND hex "efbbbf")
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  # Twenty bytes a line, each as a hexadecimal escape.
  set(escaped "")
  set(offset 0)
  while(offset LESS hex_length)
    string(SUBSTRING "${hex}" ${offset} 40 piece)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" piece "${piece}")
    if(offset GREATER 0)
      string(APPEND escaped "\"\n    \"")
    endif()
    string(APPEND escaped "${piece}")
    math(EXPR offset "${offset} + 40")
  endwhile()
  get_filename_component(file_name "${path}" NAME)
  string(APPEND text "\n// ${file_name}, ${size} bytes.\nextern const std::string_view ${name};\n")
  string(APPEND text "const std::string_view ${name}(\n    \"${escaped}\",\n    ${size});\n")
endforeach()
string(APPEND text "\n}  // namespace tangocho\n")
# Written only when it changes, so an unchanged asset rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
