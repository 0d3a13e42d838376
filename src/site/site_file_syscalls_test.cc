// Counts the system calls of site files by running a small program that
// writes them (tests/site_file_probe.cc) under strace, where strace is
// installed and allowed to trace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"

namespace tangocho {
namespace {

using tangocho_test::ReadFileBytes;
using tangocho_test::TempDir;

// The call's name as the counts below spell it: one name for the forms
// a C library may choose between (open or openat, fstat or newfstatat).
std::string CallName(const std::string& line) {
  std::string name = line.substr(0, line.find('('));
  static const std::map<std::string, std::string> kSame = {
      {"openat", "open"},      {"newfstatat", "fstat"}, {"statx", "fstat"},
      {"pread64", "pread"},    {"pwrite64", "pwrite"},
  };
  auto same = kSame.find(name);
  return same == kSame.end() ? name : same->second;
}

bool IsMemoryCall(const std::string& name) {
  return name == "brk" || name == "mmap" || name == "munmap" ||
         name == "mremap";
}

// The calls of each case in the trace, by the marker before it.
std::map<std::string, std::vector<std::string>> CallsByCase(
    const std::string& trace) {
  std::map<std::string, std::vector<std::string>> calls;
  std::string current;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    size_t mark = line.find("\"mark-");
    if (mark != std::string::npos) {
      current = line.substr(mark + 6, line.find('"', mark + 6) - mark - 6);
      continue;
    }
    std::string name = CallName(line);
    if (!current.empty() && !IsMemoryCall(name)) calls[current].push_back(name);
  }
  return calls;
}

// Runs strace with `arguments`, its own messages dropped; its exit status
// (that of the traced program), or -1 when it could not be started or did
// not exit.
int RunStrace(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string name = "strace";
  argv.push_back(name.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  pid_t pid;
  int spawned =
      posix_spawnp(&pid, "strace", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SiteFileSyscallsTest, OneCallOfEachKindPerPage) {
  TempDir dir;
  const std::string log = (dir / "trace").string();
  const int status =
      RunStrace({"-qq", "-o", log, SITE_FILE_PROBE, dir.path().string()});
  if (status < 0) GTEST_SKIP() << "strace is not installed";
  // Tracing may be refused here, and LeakSanitizer fails under a tracer.
  if (status != 0) GTEST_SKIP() << "strace could not trace the probe here";
  const std::string trace = ReadFileBytes(log);
  auto calls = CallsByCase(trace);
  using Calls = std::vector<std::string>;
  EXPECT_EQ(calls["new"], (Calls{"open", "fstat", "write", "close"}));
  EXPECT_EQ(calls["unchanged"], (Calls{"open", "fstat", "pread", "close"}));
  // Another size: no need to read, and the old tail is cut off.
  EXPECT_EQ(calls["shorter"],
            (Calls{"open", "fstat", "pwrite", "ftruncate", "close"}));
  EXPECT_EQ(calls["changed"],
            (Calls{"open", "fstat", "pread", "pwrite", "close"}));
  // A fresh site's file needs no fstat; a name that turns out to be taken
  // costs the one open that found it so.
  EXPECT_EQ(calls["hinted-new"], (Calls{"open", "write", "close"}));
  EXPECT_EQ(calls["hinted-unchanged"],
            (Calls{"open", "open", "fstat", "pread", "close"}));
  EXPECT_EQ(trace.find("O_TRUNC"), std::string::npos) << trace;
}

}  // namespace
}  // namespace tangocho
