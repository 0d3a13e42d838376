#ifndef TANGOCHO_TESTS_SUPPORT_PROGRAM_RUNNER_H_
#define TANGOCHO_TESTS_SUPPORT_PROGRAM_RUNNER_H_

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"

namespace tangocho_test {

struct RunOptions {
  std::filesystem::path cwd;
  // The program's arguments after its name.
  std::vector<std::string> args;
  // Bytes typed on standard input; nullopt runs with standard input closed.
  std::optional<std::string> input = std::string();
  // Runs with standard error closed (`2>&-`); `err` then stays empty.
  bool error_closed = false;
  // Runs with standard output closed (`>&-`), or going to this file
  // (`>/dev/full`); `out` then stays empty.
  bool output_closed = false;
  std::optional<std::filesystem::path> output_file;
  // A file standard input reads from instead of `input`.
  std::optional<std::filesystem::path> input_file;
  // A file-size limit (RLIMIT_FSIZE) for the child. Its signals are left
  // as a shell leaves them, so SIGXFSZ ends a program that does not
  // ignore it itself.
  std::optional<long> file_size_limit;
  // An address-space limit in bytes (RLIMIT_AS, as `ulimit -v` sets), so
  // an allocation past it fails as when memory runs out.
  std::optional<long> address_space_limit;
  // Runs the program as the unprivileged user "nobody" (uid 65534) when
  // the test runs as root, so file modes refuse it as they refuse a
  // user; the folder and its files must then be open to that user.
  bool unprivileged = false;
  // Standard output is closed by its reader after this many bytes (a
  // pipe into `head -c N`), while the program may still write. With 0
  // the reader is gone before the program starts, so its first write to
  // standard output already meets a closed pipe.
  std::optional<size_t> output_read_limit;
  // Holds the typed `input` back until the reader of standard output has
  // left (output_read_limit), so that everything the program writes
  // after reading its input meets a closed pipe, however fast it runs.
  // The program must write the limit's bytes before it reads (as the
  // dialogue's banner and prompt do), or the run never goes on.
  bool input_after_reader_left = false;
  // A command the program runs under (strace and its options, say): its
  // words go before the executable's path, the first looked up on PATH.
  // Empty runs the program itself.
  std::vector<std::string> wrapper;
  // Called with the child's pid once it has started.
  std::function<void(pid_t)> on_start;
  // Environment variables set for the child; nullopt removes one.
  std::map<std::string, std::optional<std::string>> environment;
};

struct RunResult {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 when the child did not exit normally
  int signal = 0;        // the signal that ended it, if one did
};

// Runs the tangocho executable under test with `options`, waits for it
// and returns what it printed and how it ended. The program starts as a
// shell starts it: every signal at its default disposition and none
// blocked, whatever the test process has set for itself.
RunResult RunTangocho(const RunOptions& options);

// Runs it the same way with its standard input, output and error on a
// new pseudo-terminal in raw mode, which passes the bytes unchanged both
// ways; `out` is everything the terminal received. Needs `options.input`.
// Returns nullopt when the system has no pseudo-terminal to give.
std::optional<RunResult> RunTangochoOnTerminal(const RunOptions& options);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_PROGRAM_RUNNER_H_
