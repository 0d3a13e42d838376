#include "platform/output_folder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "platform/windows_text.h"
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace tangocho {

int OutputFolder::Make() const {
  if (path_.empty()) return 0;
#ifdef _WIN32
  // The path is UTF-8, as every path the program is given there; a path
  // made from the narrow string would read it in the ANSI code page.
  std::optional<std::wstring> wide = WideFromCodePage(path_.c_str(), CP_UTF8);
  if (!wide) return ENOENT;
  const std::filesystem::path native(*wide);
#else
  const std::filesystem::path native(path_);
#endif
  std::error_code error;
  std::filesystem::create_directories(native, error);
  return error.value();
}

std::string OutputFolder::PathOf(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  std::string path = path_;
  if (path.back() != '/') path.push_back('/');
  return path.append(name);
}

}  // namespace tangocho
