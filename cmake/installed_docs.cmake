# The documentation that `cmake --install` and the package put in place:
# the manual page; and under share/doc/tangocho/ the README and the guide
# (docs/) with the screenshots they show (at the same relative path,
# doc/images/), the
# example list, the licences as a machine-readable copyright file, and
# the changelog.
#
# Debian wants the manual page and the changelog compressed by gzip -9n
# (-n: no file name or time stamp inside, so the bytes depend on the text
# alone). They are compressed when the program is built; where there is
# no gzip (Windows) they are installed as plain text.

set(tangocho_man_page ${PROJECT_SOURCE_DIR}/doc/tangocho.1)
set(tangocho_changelog ${PROJECT_SOURCE_DIR}/doc/changelog)
find_program(TANGOCHO_GZIP gzip)
if(TANGOCHO_GZIP)
  set(compressed ${PROJECT_BINARY_DIR}/compressed)
  add_custom_command(
    OUTPUT ${compressed}/tangocho.1.gz ${compressed}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy
            ${tangocho_man_page} ${tangocho_changelog} ${compressed}
    COMMAND ${TANGOCHO_GZIP} -9nf
            ${compressed}/tangocho.1 ${compressed}/changelog
    DEPENDS ${tangocho_man_page} ${tangocho_changelog}
    COMMENT "Compressing the manual page and the changelog"
    VERBATIM)
  add_custom_target(tangocho_compressed_docs ALL
    DEPENDS ${compressed}/tangocho.1.gz ${compressed}/changelog.gz)
  set(tangocho_man_page ${compressed}/tangocho.1.gz)
  set(tangocho_changelog ${compressed}/changelog.gz)
endif()

install(FILES ${tangocho_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md doc/copyright ${tangocho_changelog}
        examples/words.txt examples/words-utf8.txt examples/words.csv
        examples/words-cards.tsv examples/jlpt-deck.csv
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY doc/images DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc
        FILES_MATCHING PATTERN "*.png")
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.md")
