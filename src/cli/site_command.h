#ifndef TANGOCHO_CLI_SITE_COMMAND_H_
#define TANGOCHO_CLI_SITE_COMMAND_H_

#include "cli/command_line.h"
#include "platform/host.h"

namespace tangocho {

constexpr int kCommandDone = 0;
constexpr int kCommandFailed = 1;
constexpr int kCommandUsage = 2;

// The command line's front door for a LIST: builds its site (or, with
// --check, only reads it) through `host`, tells every problem on standard
// error as "tangocho: ..." with the system's reason, and ends with one
// summary line on standard output unless quiet. Returns the exit status:
// kCommandDone when every file was written, kCommandFailed when the list
// could not be read or changed while it was read, or any file could not
// be written.
int RunSiteCommand(const CommandLine& command, Host& host);

}  // namespace tangocho

#endif  // TANGOCHO_CLI_SITE_COMMAND_H_
