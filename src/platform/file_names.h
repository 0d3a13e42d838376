#ifndef TANGOCHO_PLATFORM_FILE_NAMES_H_
#define TANGOCHO_PLATFORM_FILE_NAMES_H_

#include <cstdio>
#include <string>

namespace tangocho {

// Opens the file called `name`, the bytes typed at the prompt, in binary
// with `mode` ("rb"); nullptr with errno set when it cannot be opened.
// The name ends at its first NUL byte, as any C path does.
//
// On POSIX systems the bytes are the path. On Windows they are text in the
// code page of the console they were typed in (the ANSI code page when
// standard input is not a console); they are read as such and the file is
// opened by its UTF-16 name, so every name the user can type opens, even
// where the console's code page is not the ANSI one. Bytes that are not
// valid text in that code page name no file.
std::FILE* OpenTypedName(const std::string& name, const char* mode);

// Opens `path`, given as UTF-8 (the command line's arguments are turned
// into UTF-8 on Windows), in binary with `mode`. On POSIX systems the
// bytes are the path, whatever their encoding.
std::FILE* OpenPath(const std::string& path, const char* mode);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_FILE_NAMES_H_
