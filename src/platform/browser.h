#ifndef TANGOCHO_PLATFORM_BROWSER_H_
#define TANGOCHO_PLATFORM_BROWSER_H_

#include <string>

namespace tangocho {

// Windows: opens the file at `path` (UTF-8) with the program Windows
// opens its kind of file with, the default browser for a page, and
// returns once it has been started. A failure is not told: the window
// has already said where the file is. Does nothing on other systems.
void OpenInBrowser(const std::string& path);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_BROWSER_H_
