/*
 * Converts code page text to UTF-16 and UTF-16 to UTF-8, asking the system for the size first and
 * then filling a string of that size.
 */
#include "platform/windows_text.h"

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tangocho {

std::optional<std::wstring> WideFromCodePage(const char* text,
                                             unsigned code_page) {
  // With this flag, bytes that are invalid in the code page make the call return 0, which becomes
  // nullopt.
  const DWORD flags = MB_ERR_INVALID_CHARS;
  int size = MultiByteToWideChar(code_page, flags, text, -1, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(size), L'\0');
  if (MultiByteToWideChar(code_page, flags, text, -1, wide.data(), size) !=
      size) {
    return std::nullopt;
  }
  wide.resize(static_cast<size_t>(size - 1));  // the NUL
  return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
  // The system call fails on a length of 0, so empty text returns here.
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0,
                                 nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size,
                        nullptr, nullptr);
  }
  return utf8;
}

}  // namespace tangocho

#endif  // _WIN32
