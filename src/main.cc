// tangocho: turns a word list into a static vocabulary drill site.
//
//   tangocho [OPTION]... [LIST]
//
// Without a LIST it runs the classic dialogue: it asks for the word
// list's name on standard input and writes the pages into the current
// folder. With one it builds the site of LIST as the options say. main
// only picks the mode; each mode decides its own exit status.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/dropped_list.h"
#include "cli/site_command.h"
#include "dialogue/console.h"
#include "dialogue/dialogue.h"
#include "platform/arguments.h"
#include "platform/console_text.h"
#include "platform/console_window.h"
#include "platform/signals.h"
#include "platform/standard_streams.h"
#include "platform/terminal.h"

namespace {

using tangocho::CommandLine;

void TellUsageError(const std::string& message) {
  tangocho::WriteText(stderr, "tangocho: " + message +
                                  "\nTry 'tangocho --help' for more "
                                  "information.\n");
}

int RunDialogue(const CommandLine& command) {
  tangocho::Console console(stdin, stdout);
  tangocho::DialogueOptions options;
  options.banner_charset = tangocho::IsUtf8Terminal(stdout)
                               ? tangocho::BannerCharset::kUtf8
                               : tangocho::BannerCharset::kShiftJis;
  options.output_folder = command.output_folder;
  options.site = command.site;
  options.usage_error = TellUsageError;
  int status = tangocho::RunDialogue(console, options);
  console.Flush();
  return status;
}

int Run(CommandLine command, const tangocho::ClosedStandardStreams& closed) {
  switch (command.action) {
    case CommandLine::Action::kHelp:
      tangocho::WriteText(stdout, tangocho::UsageText());
      return tangocho::kCommandDone;
    case CommandLine::Action::kVersion:
      tangocho::WriteText(stdout, tangocho::VersionText());
      return tangocho::kCommandDone;
    case CommandLine::Action::kUsageError:
      TellUsageError(command.usage_error);
      return tangocho::kCommandUsage;
    case CommandLine::Action::kDialogue:
      return RunDialogue(command);
    case CommandLine::Action::kBuildSite:
    case CommandLine::Action::kCheckList:
      break;
  }
  // A list dropped onto the program: its window's current folder is
  // nobody's choice, so the site goes beside the list.
  if (!command.output_folder && tangocho::InOwnConsoleWindow()) {
    command.output_folder = tangocho::SiteFolderBesideList(*command.list);
  }
  tangocho::CommandStreams streams;
  if (closed.input) streams.in = nullptr;
  return tangocho::RunSiteCommand(command, streams);
}

}  // namespace

int main(int argc, char** argv) {
  const tangocho::ClosedStandardStreams closed =
      tangocho::OpenClosedStandardStreams();
  tangocho::KeepRunningWhenWritesFail();
  tangocho::UseBinaryStandardStreams();
  int status = Run(tangocho::ParseCommandLine(
      tangocho::ProgramArguments(argc, argv)), closed);
  (void)std::fflush(stdout);  // the console's trouble, not the site's
  tangocho::HoldOwnConsoleWindow();
  return status;
}
