#ifndef TANGOCHO_CLI_COMMAND_LINE_H_
#define TANGOCHO_CLI_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <vector>

#include "site/site_options.h"

namespace tangocho {

// What the command line asks for.
struct CommandLine {
  enum class Action {
    kDialogue,    // no LIST: the classic dialogue
    kBuildSite,   // a LIST: build its site
    kCheckList,   // --check with a LIST: say what is wrong with it
    kHelp,        // --help
    kVersion,     // --version
    kUsageError,  // anything the program cannot make sense of
  };
  Action action = Action::kDialogue;
  std::optional<std::string> list;           // "-" is standard input
  std::optional<std::string> output_folder;  // -o DIR
  SiteOptions site;  // how the list is read and what its pages are
  // --pages was given. Without it the command line makes the modern
  // pages (but where a classic site stands) and the dialogue the classic.
  bool pages_named = false;
  bool quiet = false;
  std::string usage_error;  // one line, without the program's name
};

// Reads `args` (the program's name first, then its arguments, as UTF-8
// on Windows) the way GNU tools read theirs (OptionScanner): options and
// the operand in any order, "--" ends the options, "-" is an operand.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

// The long options the parser accepts, without their "--".
std::vector<std::string> LongOptionNames();

// The text --version prints.
std::string VersionText();

}  // namespace tangocho

#endif  // TANGOCHO_CLI_COMMAND_LINE_H_
