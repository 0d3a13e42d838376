#ifndef TANGOCHO_PLATFORM_WINDOWS_TEXT_H_
#define TANGOCHO_PLATFORM_WINDOWS_TEXT_H_

#ifdef _WIN32

#include <optional>
#include <string>

namespace tangocho {

// `text`, up to its first NUL, read in `code_page` and turned into UTF-16;
// nullopt when it holds bytes that are not text in that code page.
std::optional<std::wstring> WideFromCodePage(const char* text,
                                             unsigned code_page);

// `text` as UTF-8.
std::string Utf8FromWide(const std::wstring& text);

}  // namespace tangocho

#endif  // _WIN32

#endif  // TANGOCHO_PLATFORM_WINDOWS_TEXT_H_
