# The Debian package, built by `cpack` (or `cmake --workflow --preset
# package`) as tangocho_<version>_<arch>.deb, installing under /usr.

set(CPACK_PACKAGE_NAME tangocho)
set(CPACK_PACKAGE_VENDOR "tangocho authors")
set(CPACK_PACKAGE_CONTACT "tangocho authors <tangocho@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "make a vocabulary drill web site from a word list")
set(CPACK_PACKAGE_DESCRIPTION
    "tangocho turns a plain-text word list into a small static web site for
vocabulary drill: a question page and an answer page for every line,
linked in list order, an index page and one style sheet. The pages are
plain HTML in Shift_JIS that open in any browser, offline.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# dpkg-shlibdeps (from dpkg-dev, with `file`) reads the library versions
# the program really needs; without it, the highest of those it gives for
# a debug or release build with g++ 12 on Debian 12.
find_program(TANGOCHO_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(TANGOCHO_FILE file)
if(TANGOCHO_DPKG_SHLIBDEPS AND TANGOCHO_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 11)")
endif()

include(CPack)
