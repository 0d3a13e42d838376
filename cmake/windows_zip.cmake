# The Windows ZIP, built by `cpack` (or `cmake --workflow --preset
# windows-package`) as tangocho-<version>-win64.zip: tangocho.exe with
# README.txt, LICENSE.txt and the example lists beside it, and no folder
# around them, so the folder Explorer's "Extract All" makes holds the
# program itself. `cmake --install` of a Windows build puts the same
# files under its prefix.

# The two texts get CR LF line ends, which every Windows editor shows as
# lines. LICENSE.txt carries the licences that the Debian package's
# copyright file does: the program's own, the WHATWG index's and the QR
# code script's.
set(tangocho_zip_texts ${PROJECT_BINARY_DIR}/zip)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE tangocho_licence)
file(READ ${PROJECT_SOURCE_DIR}/third_party/whatwg/LICENSE whatwg_licence)
file(READ ${PROJECT_SOURCE_DIR}/third_party/qrcode-generator/LICENSE
     qrcode_licence)
foreach(text README.txt LICENSE.txt)
  file(READ ${PROJECT_SOURCE_DIR}/doc/windows/${text}.in template)
  string(CONFIGURE "${template}" content @ONLY)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  # Written only when it changes, so an unchanged text installs nothing.
  set(old "")
  if(EXISTS ${tangocho_zip_texts}/${text})
    file(READ ${tangocho_zip_texts}/${text} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${tangocho_zip_texts}/${text} "${content}")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/doc/windows/README.txt.in
  ${PROJECT_SOURCE_DIR}/doc/windows/LICENSE.txt.in
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/third_party/whatwg/LICENSE
  ${PROJECT_SOURCE_DIR}/third_party/qrcode-generator/LICENSE)

install(TARGETS tangocho RUNTIME DESTINATION .)
install(FILES ${tangocho_zip_texts}/README.txt ${tangocho_zip_texts}/LICENSE.txt
        DESTINATION .)
install(FILES examples/words.txt examples/words-utf8.txt examples/words.csv
        examples/words-cards.tsv examples/jlpt-deck.csv
        DESTINATION examples)

set(CPACK_PACKAGE_NAME tangocho)
set(CPACK_PACKAGE_VENDOR "tangocho authors")
set(CPACK_PACKAGE_FILE_NAME tangocho-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
