# Fails when a file under src/ includes a header of a layer above its own,
# even where nothing of that header is used, so the folders keep the
# order the program is built in. Each folder may include its own headers
# and those of the folders listed for it; main.cc may include anything.
# Run as: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P check_layers.cmake
set(may_include_product "")
set(may_include_wordlist "")
set(may_include_platform wordlist)
set(may_include_navigation wordlist)
set(may_include_pages wordlist product)
set(may_include_check wordlist navigation)
set(may_include_site wordlist platform navigation pages check)
set(may_include_dialogue wordlist platform site product)
set(may_include_cli wordlist platform navigation pages check site dialogue)
set(layers product wordlist platform navigation pages check site dialogue cli)

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cc")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([a-z_]+)/" _ "${line}")
      set(included "${CMAKE_MATCH_1}")
      if(included STREQUAL "" OR included STREQUAL layer)
        continue()
      endif()
      list(FIND layers "${included}" is_layer)
      if(is_layer EQUAL -1)
        continue()  # not a folder of the program (tests' own helpers)
      endif()
      list(FIND may_include_${layer} "${included}" allowed)
      if(allowed EQUAL -1)
        file(RELATIVE_PATH shown "${SOURCE_DIR}/.." "${file}")
        string(STRIP "${line}" line)
        string(REPLACE ";" ", " allowed_list "${may_include_${layer}}")
        string(APPEND faults
          "${shown}: ${line}: ${layer}/ may include only its own headers"
          " and those of: ${allowed_list}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An include climbs a layer:\n${faults}")
endif()
file(WRITE "${STAMP}" "")
