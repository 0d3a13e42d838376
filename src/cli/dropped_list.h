#ifndef TANGOCHO_CLI_DROPPED_LIST_H_
#define TANGOCHO_CLI_DROPPED_LIST_H_

#include <string>
#include <string_view>

namespace tangocho {

// The folder a list dropped onto the program gets its site in: beside the
// list, named after it without its extension ("C:\lists\words.txt" gives
// "C:\lists\words"). A list with no extension would share the folder's
// name, so its folder gets "-site" added ("C:\lists\words-site").
// Both '\' and '/' separate folders.
std::string SiteFolderBesideList(std::string_view list_path);

}  // namespace tangocho

#endif  // TANGOCHO_CLI_DROPPED_LIST_H_
