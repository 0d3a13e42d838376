#include "platform/output_folder.h"

#include <filesystem>
#include <system_error>

namespace tangocho {

int OutputFolder::Make() const {
  if (path_.empty()) return 0;
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  return error.value();
}

std::string OutputFolder::PathOf(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  std::string path = path_;
  if (path.back() != '/') path.push_back('/');
  return path.append(name);
}

}  // namespace tangocho
