/*
 * Gathers the program's arguments as strings, from the wide command line on Windows and from argv
 * elsewhere.
 */
#include "platform/arguments.h"

#ifdef _WIN32
#include "platform/windows_text.h"
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>
#endif

namespace tangocho {

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If the split fails, argv's bytes are used, which need not be UTF-8.
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
  // One call frees the array together with its strings.
  LocalFree(wide);
  return args;
}

#else

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

#endif

}  // namespace tangocho
