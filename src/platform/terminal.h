#ifndef TANGOCHO_PLATFORM_TERMINAL_H_
#define TANGOCHO_PLATFORM_TERMINAL_H_

#include <cstdio>

namespace tangocho {

// True when `out` is a terminal whose locale (LC_ALL, LC_CTYPE or LANG)
// uses UTF-8, where Shift_JIS bytes would show as garbage; false in every
// other case (a pipe, a file, a Shift_JIS terminal, the C locale) and on
// Windows. The program's locale is left as it was.
bool IsUtf8Terminal(std::FILE* out);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_TERMINAL_H_
