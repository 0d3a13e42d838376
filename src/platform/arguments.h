#ifndef TANGOCHO_PLATFORM_ARGUMENTS_H_
#define TANGOCHO_PLATFORM_ARGUMENTS_H_

#include <string>
#include <vector>

namespace tangocho {

// The program's arguments, its name first. On Windows they are taken from
// the UTF-16 command line and turned into UTF-8, so a list's name may hold
// any character whatever the code page; elsewhere they are the bytes of
// `argv` as they stand.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_ARGUMENTS_H_
