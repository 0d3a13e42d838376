#ifndef TANGOCHO_CLI_DROPPED_LIST_H_
#define TANGOCHO_CLI_DROPPED_LIST_H_

#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "platform/host.h"

namespace tangocho {

// The folder a list dropped onto the program gets its site in: beside the
// list, named after it without its extension ("C:\lists\words.txt" gives
// "C:\lists\words"). A list with no extension would share the folder's
// name, so its folder gets "-site" added ("C:\lists\words-site").
// Both '\' and '/' separate folders.
std::string SiteFolderBesideList(std::string_view list_path);

// The command line's LIST run in a console window of the program's own,
// as after a list was dropped onto it: no one chose the window's folder
// and no one will type a command to look at the site, so the site goes
// beside the list (unless -o names a folder), and once it is written
// whole the window says where its index is and opens it in the browser.
// Its pages are those of any LIST run: modern unless --pages names a set
// or the folder already holds a classic site. Returns the exit status, as
// RunSiteCommand does.
int RunDroppedList(CommandLine command, Host& host);

}  // namespace tangocho

#endif  // TANGOCHO_CLI_DROPPED_LIST_H_
