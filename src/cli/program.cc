#include "cli/program.h"

#include <utility>

#include "cli/command_line.h"
#include "cli/dropped_list.h"
#include "cli/messages.h"
#include "cli/site_command.h"
#include "dialogue/dialogue.h"

namespace tangocho {

namespace {

int RunClassicDialogue(const CommandLine& command, Host& host) {
  DialogueOptions options;
  options.banner_charset = host.OutputIsUtf8Terminal()
                               ? BannerCharset::kUtf8
                               : BannerCharset::kShiftJis;
  options.output_folder = command.output_folder;
  options.site = command.site;
  options.usage_error = [&host](const std::string& message) {
    host.err().WriteText(UsageErrorText(message));
  };
  return RunDialogue(host, options);
}

// Everything but the dialogue: the usage, the version, a usage error, or
// the site of a LIST.
int RunCommand(CommandLine command, Host& host) {
  switch (command.action) {
    case CommandLine::Action::kHelp:
      host.out().WriteText(UsageText());
      return kCommandDone;
    case CommandLine::Action::kVersion:
      host.out().WriteText(VersionText());
      return kCommandDone;
    case CommandLine::Action::kUsageError:
      host.err().WriteText(UsageErrorText(command.usage_error));
      return kCommandUsage;
    case CommandLine::Action::kDialogue:  // RunProgram's
    case CommandLine::Action::kBuildSite:
    case CommandLine::Action::kCheckList:
      break;
  }
  if (host.InOwnConsoleWindow()) {
    return RunDroppedList(std::move(command), host);
  }
  return RunSiteCommand(command, host);
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, Host& host) {
  CommandLine command = ParseCommandLine(args);
  // The dialogue keeps its console and its statuses as they always were:
  // its messages go to standard output alone, so a console it cannot
  // write to is nothing it can tell.
  if (command.action == CommandLine::Action::kDialogue) {
    return RunClassicDialogue(command, host);
  }
  int status = RunCommand(std::move(command), host);
  // Standard output lost (a full disk, a reader gone, no stream at all) is
  // a failure like any other, told as GNU tools tell it.
  if (int error = host.out().Flush()) {
    host.err().WriteText("tangocho: " + WriteErrorMessage(error) + "\n");
    if (status == kCommandDone) status = kCommandFailed;
  }
  return status;
}

}  // namespace tangocho
