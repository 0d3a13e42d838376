/*
 * Converts strictly to UTF-16 on Windows; elsewhere it copies the bytes unchecked, so there the
 * result is never nullopt.
 */
#include "platform/native_path.h"

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <climits>

namespace tangocho {

std::optional<NativePath> ToNativePath(std::string_view utf8) {
  // MultiByteToWideChar fails on a length of 0, which would turn an empty path into nullopt.
  if (utf8.empty()) return NativePath();
  if (utf8.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const int bytes = static_cast<int>(utf8.size());
  // Invalid UTF-8 fails rather than turning into U+FFFD, which could name
  // some other file.
  const DWORD flags = MB_ERR_INVALID_CHARS;
  // This call only measures, in UTF-16 units without a terminator: the two bytes of "é" give 1.
  int size = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), bytes, nullptr, 0);
  if (size <= 0) return std::nullopt;
  NativePath wide(static_cast<size_t>(size), L'\0');
  if (MultiByteToWideChar(CP_UTF8, flags, utf8.data(), bytes, wide.data(),
                          size) != size) {
    return std::nullopt;
  }
  return wide;
}

}  // namespace tangocho

#else

namespace tangocho {

std::optional<NativePath> ToNativePath(std::string_view utf8) {
  return NativePath(utf8);
}

}  // namespace tangocho

#endif
