#ifndef TANGOCHO_DRIVER_TERMINAL_H_
#define TANGOCHO_DRIVER_TERMINAL_H_

#include <cstdio>

#include "driver/banner.h"

namespace tangocho {

// The character set the banner is shown in on `out`: UTF-8 when `out` is
// a terminal whose locale (LC_ALL, LC_CTYPE or LANG) uses UTF-8, where
// Shift_JIS bytes would show as garbage; Shift_JIS in every other case (a
// pipe, a file, a Shift_JIS terminal, the C locale) and on Windows. The
// program's locale is left as it was.
BannerCharset BannerCharsetFor(std::FILE* out);

}  // namespace tangocho

#endif  // TANGOCHO_DRIVER_TERMINAL_H_
