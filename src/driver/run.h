#ifndef TANGOCHO_DRIVER_RUN_H_
#define TANGOCHO_DRIVER_RUN_H_

#include "driver/banner.h"
#include "driver/console.h"

namespace tangocho {

constexpr int kExitDone = 0;
constexpr int kExitNoWordList = 1;

// The whole run: the banner (its Japanese texts in `banner_charset`), the
// prompt, the word list's name from the console, the check pass, the page
// pass writing two pages per line, the index page and the style sheet, all
// in the current directory. Returns the exit status: kExitNoWordList when
// the list cannot be opened in either pass (or no name was typed),
// kExitDone otherwise. A file that cannot be created or written is
// reported and the run goes on.
int Run(Console& console, BannerCharset banner_charset);

}  // namespace tangocho

#endif  // TANGOCHO_DRIVER_RUN_H_
