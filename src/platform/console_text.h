#ifndef TANGOCHO_PLATFORM_CONSOLE_TEXT_H_
#define TANGOCHO_PLATFORM_CONSOLE_TEXT_H_

#include <cstdio>
#include <string_view>

namespace tangocho {

// Writes UTF-8 `text` to `stream`. On a Windows console it goes through
// the console's Unicode output, so every name shows as it is whatever the
// console's code page; everywhere else the bytes are written as they are.
void WriteText(std::FILE* stream, std::string_view text);

// True when `stream` is a terminal (a console on Windows).
bool IsTerminal(std::FILE* stream);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_CONSOLE_TEXT_H_
