// Counts the system calls of site files by running a small program that
// writes them (tests/site_file_probe.cc) under strace, where strace is
// installed and allowed to trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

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

TEST(SiteFileSyscallsTest, OneCallOfEachKindPerPage) {
  if (std::system("command -v strace >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is not installed";
  }
  TempDir dir;
  const std::string log = (dir / "trace").string();
  const std::string command = "strace -qq -o '" + log + "' '" SITE_FILE_PROBE
                              "' '" + dir.path().string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) {
    GTEST_SKIP() << "strace cannot trace here";
  }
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
  EXPECT_EQ(trace.find("O_TRUNC"), std::string::npos) << trace;
}

}  // namespace
}  // namespace tangocho
