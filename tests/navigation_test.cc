// The NEXT links when the word list changes between the check pass and
// the page pass: the list is a named pipe that serves one content to the
// first opening and another to the second.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "expected_pages.h"
#include "program_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::TempDir;

// True while process `pid` holds `path` open.
bool HoldsOpen(pid_t pid, const fs::path& path) {
  // The error_code overload gives an empty listing instead of throwing when /proc has no entry for
  // `pid`, so a process that is gone counts as not holding the file.
  std::error_code error;
  for (const auto& fd : fs::directory_iterator(
           "/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code ignored;
    // The links under /proc give absolute, resolved names and the comparison is by spelling, so
    // `path` has to be written that way too.
    if (fs::read_symlink(fd.path(), ignored) == path) return true;
  }
  return false;
}

// Polls `condition` about every millisecond and gives up with false after 20 seconds. The
// condition runs at least once and may have effects of its own, such as the open() in ServePipe.
template <typename Condition>
bool WaitFor(Condition condition) {
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Serves `contents`, one per opening of the pipe by process `pid`. Each
// opening is served only once the previous one is closed, so no content
// runs into the next opening.
void ServePipe(const fs::path& fifo, pid_t pid,
               std::vector<std::string> contents) {
  for (const std::string& content : contents) {
    int fd = -1;
    bool opened = WaitFor([&] {
      // A non-blocking open for writing fails while nobody has the pipe open for reading, so it is
      // retried. A blocking one would hang this thread, and the later join, if the program never
      // opened the list.
      fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      return fd >= 0;
    });
    if (!opened) return;
    // Back to blocking writes, so that a full pipe makes write() wait for the reader instead of
    // failing and ending the loop below early.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Without this wait, the one after close() could run before the reader's descriptor shows in
    // /proc and take "not open yet" for "closed again".
    WaitFor([&] { return HoldsOpen(pid, fifo); });
    for (size_t sent = 0; sent < content.size();) {
      ssize_t n = write(fd, content.data() + sent, content.size() - sent);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    // Closing the only writing end is what gives the reader its end of file.
    close(fd);
    WaitFor([&] { return !HoldsOpen(pid, fifo); });
  }
}

RunResult RunOnChangingList(const TempDir& dir, const std::string& first,
                            const std::string& second) {
  fs::path fifo = dir / "list.txt";
  if (mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
  std::thread server;
  RunOptions options;
  options.cwd = dir.path();
  options.input = "list.txt\n";
  // ServePipe looks the reader up by its pid, so the thread can start only once the child exists.
  options.on_start = [&](pid_t pid) {
    server = std::thread(ServePipe, fifo, pid,
                         std::vector<std::string>{first, second});
  };
  RunResult run = RunTangocho(options);
  server.join();
  return run;
}

std::string Console(const std::string& messages) {
  return expected::BannerAndPrompt() + messages;
}

// The check pass sees two entries, so 001 links to 002 and 002 has no link. Entries 003 and 004
// get pages without links, and the count of 4 is that of the page pass.
TEST(ChangingListTest, MoreLinesInThePagePassEndTheWalk) {
  TempDir dir;
  RunResult run = RunOnChangingList(dir, "1/a\n2/b\n", "1/a\n2/b\n3/c\n4/d\n");
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 004\r\nDone..."));
  EXPECT_EQ(ReadFileBytes(dir / "word-001a.html"),
            expected::AnswerPage("001", {}, "a\n", {}, "002"));
  for (std::string n : {"002", "003", "004"}) {
    std::string word = n == "002" ? "b\n" : n == "003" ? "c\n" : "d\n";
    EXPECT_EQ(ReadFileBytes(dir / ("word-" + n + "a.html")),
              expected::AnswerPage(n, {}, word, {}, std::nullopt));
  }
  EXPECT_EQ(ReadFileBytes(dir / "index.html"),
            expected::IndexPage({"001", "002", "003", "004"}));
}

// Links follow the check pass: 001 still points to 002, although the page pass ends before writing
// that page. The count and the index follow the page pass and know 001 only.
TEST(ChangingListTest, FewerLinesInThePagePass) {
  TempDir dir;
  RunResult run = RunOnChangingList(dir, "1/a\n2/b\n3/c\n", "1/a\n");
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 001\r\nDone..."));
  EXPECT_EQ(ReadFileBytes(dir / "word-001a.html"),
            expected::AnswerPage("001", {}, "a\n", {}, "002"));
  EXPECT_FALSE(fs::exists(dir / "word-002a.html"));
  EXPECT_EQ(ReadFileBytes(dir / "index.html"), expected::IndexPage({"001"}));
}

// 005 is followed by 006 in the page pass, yet has no link, because the check pass found no
// entries to link.
TEST(ChangingListTest, EmptyCheckPassGivesNoLinks) {
  TempDir dir;
  RunResult run = RunOnChangingList(dir, "", "5/x\n6/y\n");
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 002\r\nDone..."));
  EXPECT_EQ(ReadFileBytes(dir / "word-005a.html"),
            expected::AnswerPage("005", {}, "x\n", {}, std::nullopt));
  EXPECT_EQ(ReadFileBytes(dir / "word-006a.html"),
            expected::AnswerPage("006", {}, "y\n", {}, std::nullopt));
}

}  // namespace
