#ifndef TANGOCHO_PLATFORM_PATH_SYNTAX_H_
#define TANGOCHO_PLATFORM_PATH_SYNTAX_H_

#include <string_view>

namespace tangocho {

// How paths are spelt on this system: the separator joined between a
// folder and a name, and the characters that separate (Windows takes a
// slash as well as its backslash).
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }
#else
inline constexpr char kPathSeparator = '/';
constexpr bool IsPathSeparator(char c) { return c == '/'; }
#endif

// True for a bare drive such as `C:` on Windows, whose files are named
// `C:name` with no separator between; never elsewhere.
constexpr bool IsBareDrive(std::string_view path) {
#ifdef _WIN32
  return path.size() == 2 && path[1] == ':';
#else
  (void)path;
  return false;
#endif
}

// True for a path that names the root of a drive or of the system, which
// is there or cannot be made: "/", and on Windows "C:", "C:\" or "C:/".
constexpr bool IsRoot(std::string_view path) {
  if (path.size() == 1 && IsPathSeparator(path[0])) return true;
#ifdef _WIN32
  if (path.size() >= 2 && path.size() <= 3 && path[1] == ':') return true;
#endif
  return false;
}

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_PATH_SYNTAX_H_
