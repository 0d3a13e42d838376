#ifndef TANGOCHO_CLI_PROGRAM_H_
#define TANGOCHO_CLI_PROGRAM_H_

#include <string>
#include <vector>

#include "platform/host.h"

namespace tangocho {

// The whole program but for the world it runs in: reads the command line
// `args` (the program's name first), then prints the usage, the version
// or a usage error, runs the classic dialogue (no LIST) or builds the
// site of a LIST, all through `host`. Returns the exit status.
int RunProgram(const std::vector<std::string>& args, Host& host);

}  // namespace tangocho

#endif  // TANGOCHO_CLI_PROGRAM_H_
