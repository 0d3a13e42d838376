#ifndef TANGOCHO_TESTS_PROGRAM_RUNNER_H_
#define TANGOCHO_TESTS_PROGRAM_RUNNER_H_

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tangocho_test {

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

struct RunOptions {
  std::filesystem::path cwd;
  // Bytes typed on standard input; nullopt runs with standard input closed.
  std::optional<std::string> input = std::string();
  // A file-size limit (RLIMIT_FSIZE) for the child, with SIGXFSZ ignored.
  std::optional<long> file_size_limit;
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
// and returns what it printed and how it ended.
RunResult RunTangocho(const RunOptions& options);

// Runs it the same way with its standard input, output and error on a
// new pseudo-terminal in raw mode, which passes the bytes unchanged both
// ways; `out` is everything the terminal received. Needs `options.input`.
// Returns nullopt when the system has no pseudo-terminal to give.
std::optional<RunResult> RunTangochoOnTerminal(const RunOptions& options);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The names of the entries of `dir`, sorted.
std::vector<std::string> ListDir(const std::filesystem::path& dir);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_PROGRAM_RUNNER_H_
