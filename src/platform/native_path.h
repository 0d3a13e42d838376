#ifndef TANGOCHO_PLATFORM_NATIVE_PATH_H_
#define TANGOCHO_PLATFORM_NATIVE_PATH_H_

#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// A path in the form the system's file calls take: bytes on POSIX
// systems, UTF-16 on Windows (so every name opens, whatever the code page).
#ifdef _WIN32
using NativePath = std::wstring;
#else
using NativePath = std::string;
#endif

// The native form of `utf8`, a path given as UTF-8 bytes: the same bytes
// on POSIX systems; on Windows the UTF-16 text, or nullopt when the bytes
// are not UTF-8 (they would name no file, or another one).
std::optional<NativePath> ToNativePath(std::string_view utf8);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_NATIVE_PATH_H_
