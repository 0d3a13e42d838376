#include "cli/dropped_list.h"

#include "cli/site_command.h"
#include "pages/modern_pages.h"
#include "pages/text_constants.h"
#include "site/output_folder.h"

namespace tangocho {

// The site's index has one name, whichever page set the run settles on.
static_assert(kModernIndexName == kIndexPageName);

std::string SiteFolderBesideList(std::string_view list_path) {
  const size_t name_start = list_path.find_last_of("\\/:") + 1;
  const size_t dot = list_path.rfind('.');
  // A dot that starts the name (".words") is no extension.
  if (dot != std::string_view::npos && dot > name_start) {
    return std::string(list_path.substr(0, dot));
  }
  return std::string(list_path) + "-site";
}

int RunDroppedList(CommandLine command, Host& host) {
  if (!command.output_folder) {
    command.output_folder = SiteFolderBesideList(*command.list);
  }
  const int status = RunSiteCommand(command, host);
  if (status != kCommandDone ||
      command.action != CommandLine::Action::kBuildSite) {
    return status;
  }
  // The folder as the summary names it: in full for a dropped list, whose
  // path Windows gives in full.
  const std::string index = OutputFolder(host.disk(), *command.output_folder)
                                .PathOf(kIndexPageName);
  if (!command.quiet) host.out().WriteText("The site is in " + index + "\n");
  host.OpenInBrowser(index);
  return status;
}

}  // namespace tangocho
