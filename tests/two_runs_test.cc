// Two runs into one folder at once, through the real executable: the
// second waits until the first has written its site, then writes its
// own, so no page is left half of one list and half of the other. The
// first run is stalled on a named pipe planted as one of its pages, and
// the second is let go only once the system shows it waiting for the
// lock: nothing is left to timing.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/expected_pages.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::Site;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

// Whether the system's table of file locks shows process `pid` holding a
// flock (or, with `waiting`, blocked waiting for one).
bool ShowsFlock(pid_t pid, bool waiting) {
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream words(line);
    std::string id, arrow, kind, mode, access;
    words >> id >> arrow;
    const bool blocked = arrow == "->";
    kind = blocked ? "" : arrow;
    if (blocked) words >> kind;
    long owner = 0;
    words >> mode >> access >> owner;
    if (kind == "FLOCK" && blocked == waiting && owner == pid) return true;
  }
  return false;
}

// Waits until `ready` holds; false when it did not within a minute (the
// program never got there).
bool AwaitUntil(const std::function<bool()>& ready) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Everything written into the named pipe at `path` by one writer.
std::string DrainFifo(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return bytes;
}

struct SecondRun {
  const char* name;
  std::vector<std::string> args;
  std::optional<std::string> input;
  std::string out;
  std::string err;
};

void PrintTo(const SecondRun& run, std::ostream* out) { *out << run.name; }

const std::string kFirstList = "1/one/a/n\n2/two/b/v\n";
const std::string kSecondList = "1/uno/x/y\n";

class TwoRunsTest : public testing::TestWithParam<SecondRun> {};

TEST_P(TwoRunsTest, TheSecondWaitsForTheFirst) {
  if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks here";
  const SecondRun& second = GetParam();
  TempDir dir;
  WriteFileBytes(dir / "a.txt", kFirstList);
  WriteFileBytes(dir / "b.txt", kSecondList);
  fs::create_directory(dir / "site");
  const fs::path fifo = dir / "site" / "word-002q.html";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);

  RunOptions first_options;
  first_options.cwd = dir.path();
  first_options.args = {"--pages=classic", "-q", "-o", "site", "a.txt"};
  std::atomic<pid_t> first_pid = 0;
  first_options.on_start = [&first_pid](pid_t pid) { first_pid = pid; };
  RunResult first;
  std::thread first_thread([&] { first = RunTangocho(first_options); });
  const bool first_holds = AwaitUntil(
      [&] { return first_pid != 0 && ShowsFlock(first_pid, false); });

  RunOptions second_options;
  second_options.cwd = dir.path();
  second_options.args = second.args;
  second_options.input = second.input;
  std::atomic<pid_t> second_pid = 0;
  second_options.on_start = [&second_pid](pid_t pid) { second_pid = pid; };
  RunResult run;
  std::thread second_thread([&] { run = RunTangocho(second_options); });
  const bool second_waits = first_holds && AwaitUntil([&] {
    return second_pid != 0 && ShowsFlock(second_pid, true);
  });

  // The first run's page goes into the pipe; then it ends and lets the
  // second in, whose list has no entry 2.
  const std::string first_page = DrainFifo(fifo);
  first_thread.join();
  second_thread.join();
  ASSERT_TRUE(first_holds);
  ASSERT_TRUE(second_waits);

  EXPECT_EQ(first.exit_status, 0);
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, second.out);
  EXPECT_EQ(run.err, second.err);
  Site first_site = SiteOf({{"001", "one", "a", "n\n", "002"},
                            {"002", "two", "b", "v\n", std::nullopt}});
  EXPECT_EQ(first_page, first_site["word-002q.html"]);
  Site expected = SiteOf({{"001", "uno", "x", "y\n", std::nullopt}});
  expected["word-002a.html"] = first_site["word-002a.html"];
  ExpectSite(dir / "site", expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoRunsTest,
    testing::Values(
        SecondRun{"CommandLineSaysItWaits",
                  {"--pages=classic", "-o", "site", "b.txt"},
                  "",
                  "1 entry, 4 files in 'site', 1 unchanged\n",
                  "tangocho: waiting for another run writing into 'site'...\n"},
        // The dialogue's console says what it always says.
        SecondRun{"DialogueWaitsUnannounced",
                  {"-o", "site"},
                  "b.txt\n",
                  expected::BannerAndPrompt() + "Words Counts = 001\r\nDone...",
                  ""}),
    [](const testing::TestParamInfo<SecondRun>& row) {
      return row.param.name;
    });

}  // namespace
