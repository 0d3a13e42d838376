#ifndef TANGOCHO_CLI_SITE_COMMAND_H_
#define TANGOCHO_CLI_SITE_COMMAND_H_

#include <cstdio>

#include "cli/command_line.h"

namespace tangocho {

constexpr int kCommandDone = 0;
constexpr int kCommandFailed = 1;
constexpr int kCommandUsage = 2;

// The console streams of a command-line run.
struct CommandStreams {
  // the list, for LIST "-"; nullptr when the program started without it
  std::FILE* in = stdin;
  std::FILE* out = stdout;  // the summary
  std::FILE* err = stderr;  // errors, warnings and the progress line
};

// The command line's front door for a LIST: builds its site (or, with
// --check, only reads it), tells every problem on standard error as
// "tangocho: ..." with the system's reason, and ends with one summary
// line on standard output unless quiet. Returns the exit status:
// kCommandDone when every file was written, kCommandFailed when the list
// could not be read or any file could not be written.
int RunSiteCommand(const CommandLine& command, const CommandStreams& streams);

}  // namespace tangocho

#endif  // TANGOCHO_CLI_SITE_COMMAND_H_
