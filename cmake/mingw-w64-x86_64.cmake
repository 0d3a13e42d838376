# Cross-builds the program for 64-bit Windows with Debian's mingw-w64
# (package g++-mingw-w64-x86-64). The program is single-threaded, so the
# win32 thread variant of the compiler is taken when it is there; the
# posix one works as well.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TANGOCHO_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER
  NAMES ${TANGOCHO_MINGW_TRIPLE}-g++-win32 ${TANGOCHO_MINGW_TRIPLE}-g++
  REQUIRED)

# Headers and libraries come from the cross root only; build tools from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TANGOCHO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and libgcc go into the .exe, so it runs alone: it needs
# nothing beyond the DLLs every Windows has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
