#include "site/site_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system_disk.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/printers.h"

namespace tangocho {

namespace {

namespace fs = std::filesystem;
using tangocho_test::MakeDeviceLike;
using tangocho_test::ObeyFileModes;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunInChild;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

// The real disk's folder at `path`.
OutputFolder RealFolder(const fs::path& path) {
  static SystemDisk disk;
  return OutputFolder(disk, path.string());
}

// What became of one file.
struct Result {
  std::optional<FileOutcome> early;
  FileOutcome outcome = FileOutcome::kWritten;
  int error = 0;
};

std::string Join(const std::vector<std::string>& blocks) {
  std::string bytes;
  for (const std::string& block : blocks) bytes += block;
  return bytes;
}

// Opens `name` in `folder`, hands over `blocks` and closes it. With
// `whole` the blocks go as one page, announced when opening.
Result WriteSiteFile(const OutputFolder& folder, const std::string& name,
                     const std::vector<std::string>& blocks, bool whole,
                     const std::optional<FileIdentity>& word_list = {},
                     bool likely_new = false) {
  const std::string page = Join(blocks);
  std::optional<std::string_view> whole_page;
  if (whole) whole_page = page;
  SiteFile file(folder, name, word_list, whole_page, likely_new);
  Result result;
  result.early = file.early_outcome();
  if (whole) {
    file.Write(page);
  } else {
    for (const std::string& block : blocks) file.Write(block);
  }
  result.outcome = file.Close();
  result.error = file.error();
  return result;
}

// The same through a child process, which first runs `prepare` (to set
// a limit or drop privileges); nullopt when `prepare` failed or the child
// did not finish.
std::optional<Result> WriteInChild(const std::function<bool()>& prepare,
                                   const OutputFolder& folder,
                                   const std::string& name,
                                   const std::vector<std::string>& blocks,
                                   bool whole) {
  std::optional<std::string> text = RunInChild([&] {
    if (!prepare()) return std::string("unprepared");
    Result r = WriteSiteFile(folder, name, blocks, whole);
    std::ostringstream out;
    out << (r.early ? static_cast<int>(*r.early) : -1) << ' '
        << static_cast<int>(r.outcome) << ' ' << r.error;
    return out.str();
  });
  if (!text || *text == "unprepared") return std::nullopt;
  std::istringstream in(*text);
  int early;
  int outcome;
  Result result;
  in >> early >> outcome >> result.error;
  if (early >= 0) result.early = static_cast<FileOutcome>(early);
  result.outcome = static_cast<FileOutcome>(outcome);
  return result;
}

// An old modification time, with nanoseconds, that any write would change.
constexpr timespec kOldTime = {1000000000, 123456789};

void SetOldTime(const fs::path& path) {
  const timespec times[2] = {kOldTime, kOldTime};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct stat StatOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

bool HasOldTime(const fs::path& path) {
  struct stat status = StatOf(path);
  return status.st_mtim.tv_sec == kOldTime.tv_sec &&
         status.st_mtim.tv_nsec == kOldTime.tv_nsec;
}

const std::vector<std::string> kIndexBlocks = {
    "<html>\r\n<head>\r\n", "  <td>001</td>\r\n  <td>002</td>\r\n",
    "</table>\r\n</html>\r\n"};

// Each row puts a page over an old file (or none) and checks that the
// file ends up holding exactly the page, in the same inode, and that it
// was written only when its bytes differed.
TEST(SiteFileOnDiskTest, WritesOnlyWhatChangedInPlace) {
  struct Case {
    const char* what;
    std::optional<std::string> old;  // nullopt: no file yet
    std::vector<std::string> blocks;
    bool whole;
    FileOutcome outcome;
  };
  const std::string kIndex = Join(kIndexBlocks);
  const Case kCases[] = {
      {"new file, whole page", std::nullopt, {"<p>\x82\xA0</p>\r\n"}, true,
       FileOutcome::kWritten},
      {"new file, in blocks", std::nullopt, kIndexBlocks, false,
       FileOutcome::kWritten},
      {"empty old file", "", {"page\r\n"}, true, FileOutcome::kWritten},
      {"same bytes, whole page", "page\r\n", {"page\r\n"}, true,
       FileOutcome::kUnchanged},
      {"same bytes, one block", "page\r\n", {"page\r\n"}, false,
       FileOutcome::kUnchanged},
      {"same bytes, in blocks", kIndex, kIndexBlocks, false,
       FileOutcome::kUnchanged},
      {"same length, other bytes", "PAGE\r\n", {"page\r\n"}, true,
       FileOutcome::kWritten},
      {"longer old file with the page as its start", "page\r\nold tail\r\n",
       {"page\r\n"}, true, FileOutcome::kWritten},
      {"longer old file, one block", "page\r\nold tail\r\n", {"page\r\n"},
       false, FileOutcome::kWritten},
      {"longer old file, other bytes", "an old page, long\r\n", {"new\r\n"},
       true, FileOutcome::kWritten},
      {"shorter old file", "pa", {"page\r\n"}, true, FileOutcome::kWritten},
      {"shorter old file, one block", "pa", {"page\r\n"}, false,
       FileOutcome::kWritten},
      {"blocks, old file longer after equal blocks", kIndex + "  <td>003</td>",
       kIndexBlocks, false, FileOutcome::kWritten},
      {"blocks, old file ends inside the last block",
       kIndex.substr(0, kIndex.size() - 4), kIndexBlocks, false,
       FileOutcome::kWritten},
      {"blocks, old file ends inside the first block", "<html>", kIndexBlocks,
       false, FileOutcome::kWritten},
      {"blocks, the middle block differs",
       "<html>\r\n<head>\r\n  <td>001</td>\r\n  <td>00X</td>\r\n"
       "</table>\r\n</html>\r\n",
       kIndexBlocks, false, FileOutcome::kWritten},
      {"blocks, the first block differs and the old file is longer",
       "<HTML>\r\n<head>\r\n  <td>001</td>\r\n  <td>002</td>\r\n"
       "  <td>003</td>\r\n</table>\r\n</html>\r\n",
       kIndexBlocks, false, FileOutcome::kWritten},
      {"blocks, old file shorter and different",
       "<html>\r\n<head>\r\n  <td>009</td>\r\n", kIndexBlocks, false,
       FileOutcome::kWritten},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = dir / "page.html";
    ino_t inode = 0;
    if (c.old) {
      WriteFileBytes(path, *c.old);
      SetOldTime(path);
      inode = StatOf(path).st_ino;
    }
    Result result =
        WriteSiteFile(RealFolder(dir.path()), "page.html", c.blocks, c.whole);
    EXPECT_EQ(result.early, std::nullopt);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(ReadFileBytes(path), Join(c.blocks));
    if (c.old) {
      EXPECT_EQ(StatOf(path).st_ino, inode);
      EXPECT_EQ(HasOldTime(path), c.outcome == FileOutcome::kUnchanged);
    }
  }
}

// Files whose modes refuse writing or reading. Run in a child process that
// obeys file modes even as root, where these errors never happen
// otherwise.
TEST(SiteFileOnDiskTest, FilesThatRefuseWritingOrReading) {
  struct Case {
    const char* what;
    std::string old;
    std::vector<std::string> blocks;
    fs::perms mode;
    std::optional<FileOutcome> early;
    FileOutcome outcome;
    int error;
    bool whole;
    bool written;  // the file holds the blocks at the end, else `old`
  };
  constexpr auto kReadOnly =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto kWriteOnly = fs::perms::owner_write;
  constexpr auto kNothing = fs::perms::none;
  const std::string kIndex = Join(kIndexBlocks);
  const Case kCases[] = {
      // what, old bytes, new blocks, mode, early outcome, outcome, error,
      // whole page, written
      {"read-only, same bytes, whole page", "page\r\n", {"page\r\n"},
       kReadOnly, FileOutcome::kUnchanged, FileOutcome::kUnchanged, 0, true,
       true},
      {"read-only, same bytes, in blocks", kIndex, kIndexBlocks, kReadOnly,
       std::nullopt, FileOutcome::kUnchanged, 0, false, true},
      {"read-only, other bytes, whole page", "PAGE\r\n", {"page\r\n"},
       kReadOnly, FileOutcome::kCannotCreate, FileOutcome::kCannotCreate,
       EACCES, true, false},
      {"read-only, other length, whole page", "page\r\nmore\r\n",
       {"page\r\n"}, kReadOnly, FileOutcome::kCannotCreate,
       FileOutcome::kCannotCreate, EACCES, true, false},
      {"read-only, other bytes, in blocks",
       kIndex.substr(0, kIndex.size() - 1) + "?", kIndexBlocks, kReadOnly,
       std::nullopt, FileOutcome::kCannotCreate, EACCES, false, false},
      {"read-only, longer with the page as its start, in blocks",
       kIndex + "more", kIndexBlocks, kReadOnly, std::nullopt,
       FileOutcome::kCannotCreate, EACCES, false, false},
      {"read-only, shorter, in blocks", "<html>", kIndexBlocks, kReadOnly,
       std::nullopt, FileOutcome::kCannotCreate, EACCES, false, false},
      {"write-only, longer old file", "an old page, long\r\n", {"page\r\n"},
       kWriteOnly, std::nullopt, FileOutcome::kWritten, 0, true, true},
      {"write-only, same bytes (cannot tell)", "page\r\n", {"page\r\n"},
       kWriteOnly, std::nullopt, FileOutcome::kWritten, 0, true, true},
      {"write-only, shorter old file, in blocks", "<", kIndexBlocks,
       kWriteOnly, std::nullopt, FileOutcome::kWritten, 0, false, true},
      {"neither readable nor writable", "page\r\n", {"page\r\n"}, kNothing,
       FileOutcome::kCannotCreate, FileOutcome::kCannotCreate, EACCES, true,
       false},
  };

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = dir / "page.html";
    WriteFileBytes(path, c.old);
    SetOldTime(path);
    const ino_t inode = StatOf(path).st_ino;
    fs::permissions(path, c.mode);
    std::optional<Result> result = WriteInChild(
        ObeyFileModes, RealFolder(dir.path()), "page.html", c.blocks,
        c.whole);
    if (!result) GTEST_SKIP() << "cannot make root obey file modes here";
    EXPECT_EQ(result->early, c.early);
    EXPECT_EQ(result->outcome, c.outcome);
    EXPECT_EQ(result->error, c.error);
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFileBytes(path), c.written ? Join(c.blocks) : c.old);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(HasOldTime(path), c.outcome != FileOutcome::kWritten);
  }
}

// A hard link is the file itself, written in place; a symbolic link in
// the page's own place could lead anywhere and is not followed, whether
// its target is there or not; a linked folder above the page is the
// user's own way of placing the site.
TEST(SiteFileOnDiskTest, OnlyHardLinksAndLinkedFoldersAreFollowed) {
  TempDir dir;
  fs::create_directory(dir / "elsewhere");
  WriteFileBytes(dir / "elsewhere" / "target.html", "an old page, long\r\n");
  fs::create_symlink("elsewhere/target.html", dir / "link.html");
  fs::create_symlink("elsewhere/made-through-link.html", dir / "dangling.html");
  WriteFileBytes(dir / "shared.html", "old\r\n");
  fs::create_hard_link(dir / "shared.html", dir / "hard.html");
  fs::create_directory_symlink("elsewhere", dir / "linked-folder");
  const OutputFolder folder = RealFolder(dir.path());

  for (bool likely_new : {false, true}) {
    for (const char* name : {"link.html", "dangling.html"}) {
      Result result =
          WriteSiteFile(folder, name, {"page\r\n"}, true, {}, likely_new);
      EXPECT_EQ(result.early, FileOutcome::kIsSymbolicLink) << name;
      EXPECT_EQ(result.outcome, FileOutcome::kIsSymbolicLink) << name;
    }
  }
  EXPECT_EQ(WriteSiteFile(folder, "hard.html", {"page\r\n"}, true).outcome,
            FileOutcome::kWritten);
  EXPECT_EQ(WriteSiteFile(RealFolder(dir / "linked-folder"), "page.html",
                          {"page\r\n"}, true)
                .outcome,
            FileOutcome::kWritten);
  EXPECT_TRUE(fs::is_symlink(dir / "link.html"));
  EXPECT_EQ(ReadFileBytes(dir / "elsewhere" / "target.html"),
            "an old page, long\r\n");
  EXPECT_FALSE(fs::exists(dir / "elsewhere" / "made-through-link.html"));
  EXPECT_EQ(ReadFileBytes(dir / "shared.html"), "page\r\n");
  EXPECT_EQ(fs::hard_link_count(dir / "shared.html"), 2u);
  EXPECT_EQ(ReadFileBytes(dir / "elsewhere" / "page.html"), "page\r\n");
}

// Things in the way, and devices, each named like a page.
TEST(SiteFileOnDiskTest, WhatCannotBeCreatedOrWritten) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> put;  // puts it at the path
    std::optional<FileOutcome> early;
    FileOutcome outcome;
    int error;
  };
  const Case kCases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); },
       FileOutcome::kCannotCreate, FileOutcome::kCannotCreate, EISDIR},
      {"a missing folder above it",
       [](const fs::path& p) { fs::remove(p.parent_path()); },
       FileOutcome::kCannotCreate, FileOutcome::kCannotCreate, ENOENT},
      {"a device like /dev/full",
       [](const fs::path& p) { (void)MakeDeviceLike("/dev/full", p); },
       std::nullopt, FileOutcome::kCannotWrite, ENOSPC},
      {"a device like /dev/null",
       [](const fs::path& p) { (void)MakeDeviceLike("/dev/null", p); },
       std::nullopt, FileOutcome::kWritten, 0},
      {"a symbolic link to /dev/null",
       [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
       FileOutcome::kIsSymbolicLink, FileOutcome::kIsSymbolicLink, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directory(dir / "site");
    c.put(dir / "site" / "index.html");
    if (!fs::exists(fs::symlink_status(dir / "site" / "index.html"))) {
      continue;  // no device files here (they need root)
    }
    Result result = WriteSiteFile(RealFolder(dir / "site"),
                                  "index.html", kIndexBlocks, false);
    EXPECT_EQ(result.early, c.early);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.error, c.error);
  }
}

// Under a file-size limit, with SIGXFSZ ignored as the program's caller
// may have it, writes past the limit fail with EFBIG.
TEST(SiteFileOnDiskTest, FileSizeLimitGivesCannotWrite) {
  const auto limited = [] {
    (void)signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10, 10};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  const std::vector<std::string> kPage = {"a page longer than ten bytes\r\n"};
  for (const char* old : {"", "short", "12345678901234567890"}) {
    SCOPED_TRACE(old);
    TempDir dir;
    if (*old) WriteFileBytes(dir / "page.html", old);
    std::optional<Result> result =
        WriteInChild(limited, RealFolder(dir.path()), "page.html", kPage,
                     true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, FileOutcome::kCannotWrite);
    EXPECT_EQ(result->error, EFBIG);
  }
}

// The word list, reached through the page's name by any path, is never
// written: not truncated, not overwritten, not even its time changed.
TEST(SiteFileOnDiskTest, WordListIsLeftAlone) {
  struct Case {
    const char* folder;  // under the fresh folder
    const char* name;
  };
  const Case kCases[] = {
      {"", "words.txt"},          // the page has the list's name
      {"sub/..", "words.txt"},    // another path to it
      {"sub", "../words.txt"},
      {"", "hard-link.html"},     // a hard link to it
      {"sub", "link-to-folder/words.txt"},  // through a linked folder
  };
  const std::string kList = "one\tいち\r\ntwo\tに\r\n";
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.name);
    TempDir dir;
    const fs::path list_path = dir / "words.txt";
    WriteFileBytes(list_path, kList);
    SetOldTime(list_path);
    fs::create_directory(dir / "sub");
    fs::create_hard_link(list_path, dir / "hard-link.html");
    fs::create_directory_symlink("..", dir / "sub" / "link-to-folder");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> list(
        std::fopen(list_path.c_str(), "rb"), &std::fclose);
    ASSERT_TRUE(list);
    const std::optional<FileIdentity> identity = IdentityOf(list.get());
    ASSERT_TRUE(identity);

    for (bool whole : {true, false}) {
      Result result = WriteSiteFile(RealFolder(dir / c.folder),
                                    c.name, {"page\r\n"}, whole, identity);
      EXPECT_EQ(result.early, FileOutcome::kIsWordList);
      EXPECT_EQ(result.outcome, FileOutcome::kIsWordList);
      EXPECT_EQ(result.error, 0);
    }
    EXPECT_EQ(ReadFileBytes(list_path), kList);
    EXPECT_TRUE(HasOldTime(list_path));
  }
}

TEST(SiteFileOnDiskTest, OtherFilesAreNotTheWordList) {
  TempDir dir;
  WriteFileBytes(dir / "words.txt", "one\tいち\r\n");
  WriteFileBytes(dir / "copy.txt", "one\tいち\r\n");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> list(
      std::fopen((dir / "words.txt").c_str(), "rb"), &std::fclose);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> again(
      std::fopen((dir / "words.txt").c_str(), "rb"), &std::fclose);
  ASSERT_TRUE(list && again);
  const std::optional<FileIdentity> identity = IdentityOf(list.get());
  ASSERT_TRUE(identity);
  EXPECT_EQ(IdentityOf(again.get()), identity);

  const OutputFolder folder = RealFolder(dir.path());
  EXPECT_EQ(WriteSiteFile(folder, "copy.txt", {"new\r\n"}, true, identity)
                .outcome,
            FileOutcome::kWritten);
  EXPECT_EQ(WriteSiteFile(folder, "fresh.html", {"new\r\n"}, true, identity)
                .outcome,
            FileOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(dir / "copy.txt"), "new\r\n");
}

// Reads everything from `fd` until the end of file, waiting at most a few
// seconds for each part; nullopt when the wait ran out.
std::optional<std::string> ReadToEnd(int fd) {
  std::string bytes;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 10000) != 1) return std::nullopt;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

// A descriptor of the test's own, closed when it goes.
struct Descriptor {
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd;
};

// A FIFO named like a page gets the page as from a plain write-only open:
// a reader already there receives it and then the end of file.
TEST(SiteFileOnDiskTest, FifoWithAReaderGetsThePage) {
  TempDir dir;
  const fs::path path = dir / "index.html";
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  const Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_GE(reader.fd, 0);
  Result result =
      WriteSiteFile(RealFolder(dir.path()), "index.html", kIndexBlocks, false);
  EXPECT_EQ(result.outcome, FileOutcome::kWritten);
  EXPECT_EQ(ReadToEnd(reader.fd), Join(kIndexBlocks));
}

// Waits until the thread `tid` of this process sleeps in an open, for ten
// seconds at most; false when it never did.
bool WaitUntilSleepingInOpen(const std::atomic<pid_t>& tid) {
  const std::string open_call = std::to_string(SYS_openat) + " ";
  for (int tries = 0; tries < 10000; ++tries) {
    if (tid != 0) {
      std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
      std::string call;
      if (std::getline(in, call) && call.rfind(open_call, 0) == 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// With no reader yet, the writer waits for one, as a plain write-only
// open does, instead of writing into a pipe that nobody reads.
TEST(SiteFileOnDiskTest, FifoWithNoReaderWaitsForOne) {
  TempDir dir;
  const fs::path path = dir / "index.html";
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  std::atomic<pid_t> tid{0};
  Result result;
  std::thread writer([&] {
    tid = static_cast<pid_t>(syscall(SYS_gettid));
    result = WriteSiteFile(RealFolder(dir.path()), "index.html",
                           kIndexBlocks, false);
  });
  const bool waited = WaitUntilSleepingInOpen(tid);
  // Never waits itself, so a writer that did not wait fails the test
  // rather than hanging it.
  const Descriptor reader(open(path.c_str(), O_RDONLY | O_NONBLOCK));
  std::optional<std::string> bytes =
      reader.fd >= 0 ? ReadToEnd(reader.fd) : std::nullopt;
  writer.join();
  EXPECT_TRUE(waited);
  EXPECT_EQ(bytes, Join(kIndexBlocks));
  EXPECT_EQ(result.outcome, FileOutcome::kWritten);
}

TEST(SiteFileOnDiskTest, CloseGivesTheSameOutcomeAgainAndWritesAfterAreDropped) {
  TempDir dir;
  SiteFile file(RealFolder(dir.path()), "page.html", WordListGuard());
  file.Write("page\r\n");
  EXPECT_EQ(file.Close(), FileOutcome::kWritten);
  file.Write("more");
  EXPECT_EQ(file.Close(), FileOutcome::kWritten);
  EXPECT_EQ(ReadFileBytes(dir / "page.html"), "page\r\n");
}

TEST(SiteFileOnDiskTest, DestructorFinishesTheFile) {
  TempDir dir;
  WriteFileBytes(dir / "page.html", "an old page, long\r\n");
  {
    SiteFile file(RealFolder(dir.path()), "page.html", WordListGuard());
    file.Write("page\r\n");
  }
  EXPECT_EQ(ReadFileBytes(dir / "page.html"), "page\r\n");
}

// The real disk hands over every name of a folder, and only an error of
// reading it ends the read: not one the caller's function left in errno
// (a number too large to parse, say).
TEST(SiteFileOnDiskTest, FolderIsReadWholeWhatTheCallerLeavesInErrno) {
  TempDir dir;
  for (const char* name : {"a.html", "b.html", "c.html"}) {
    WriteFileBytes(dir / name, "x");
  }
  SystemDisk disk;
  std::vector<std::string> names;
  EXPECT_EQ(disk.VisitFolder(dir.path().string(),
                             [&](std::string_view name) {
                               names.emplace_back(name);
                               errno = ERANGE;
                             }),
            0);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.html", "b.html", "c.html"}));
}

}  // namespace
}  // namespace tangocho
