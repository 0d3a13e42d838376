#ifndef TANGOCHO_WORDLIST_TYPED_NAME_H_
#define TANGOCHO_WORDLIST_TYPED_NAME_H_

#include <cstdio>
#include <string>

namespace tangocho {

// Opens the file called `name`, the bytes typed at the prompt, for reading
// in binary; nullptr when it cannot be opened. The name ends at its first
// NUL byte, as any C path does.
//
// On POSIX systems the bytes are the path. On Windows they are text in the
// code page of the console they were typed in (the ANSI code page when
// standard input is not a console); they are read as such and the file is
// opened by its UTF-16 name, so every name the user can type opens, even
// where the console's code page is not the ANSI one. Bytes that are not
// valid text in that code page name no file.
std::FILE* OpenTypedName(const std::string& name);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_TYPED_NAME_H_
