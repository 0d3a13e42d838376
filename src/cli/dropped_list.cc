#include "cli/dropped_list.h"

namespace tangocho {

std::string SiteFolderBesideList(std::string_view list_path) {
  const size_t name_start = list_path.find_last_of("\\/:") + 1;
  const size_t dot = list_path.rfind('.');
  // A dot that starts the name (".words") is no extension.
  if (dot != std::string_view::npos && dot > name_start) {
    return std::string(list_path.substr(0, dot));
  }
  return std::string(list_path) + "-site";
}

}  // namespace tangocho
