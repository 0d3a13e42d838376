// Running again into a folder that holds an earlier site, through the
// real executable: a page whose bytes are already right is not touched
// (bytes, modification time and inode stay), other pages are overwritten
// in place, and the word list itself is never written over, whatever it
// is called and however it is reached.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "support/expected_pages.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::ReadFileBytes;
using tangocho_test::ReadSite;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::Site;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

const std::string kList = "1/one/a/n\n2/two/b/v\n";

Site ListSite(const std::string& answer_one = "a",
              const std::string& answer_two = "b") {
  return SiteOf({{"001", "one", answer_one, "n\n", "002"},
                 {"002", "two", answer_two, "v\n", std::nullopt}});
}

Site With(Site site, const std::string& name, const std::string& bytes) {
  site[name] = bytes;
  return site;
}

// The dialogue with `typed` on its console, in `dir`.
RunResult Dialogue(const fs::path& dir, const std::string& typed,
                   bool unprivileged = false) {
  RunOptions options;
  options.cwd = dir;
  options.input = typed;
  options.unprivileged = unprivileged;
  return RunTangocho(options);
}

std::string Console(const std::string& messages) {
  return expected::BannerAndPrompt() + messages;
}

struct FileState {
  ino_t inode;
  timespec modified;
};

FileState StateOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return {status.st_ino, status.st_mtim};
}

// Sets the modification time of every file of `dir` far into the past,
// so a file written again cannot keep it by chance.
void MakeOld(const fs::path& dir) {
  const timespec old[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
  for (const auto& entry : fs::directory_iterator(dir)) {
    ASSERT_EQ(utimensat(AT_FDCWD, entry.path().c_str(), old, 0), 0);
  }
}

// Lets the unprivileged user write in the folder and its files, so that
// only the modes the test sets on purpose refuse it.
void OpenToEveryone(const fs::path& dir) {
  fs::permissions(dir, fs::perms::all);
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      fs::permissions(entry.path(),
                      fs::perms::owner_read | fs::perms::owner_write |
                          fs::perms::group_read | fs::perms::group_write |
                          fs::perms::others_read | fs::perms::others_write);
    }
  }
}

// The state of every file of `dir`'s site.
std::map<std::string, FileState> StatesOf(const fs::path& dir) {
  std::map<std::string, FileState> states;
  for (const auto& [name, bytes] : ReadSite(dir)) states[name] = StateOf(dir / name);
  return states;
}

void ExpectUntouched(const fs::path& dir,
                     const std::map<std::string, FileState>& before) {
  for (const auto& [name, state] : before) {
    FileState now = StateOf(dir / name);
    EXPECT_EQ(now.inode, state.inode) << name;
    EXPECT_EQ(now.modified.tv_sec, state.modified.tv_sec) << name;
    EXPECT_EQ(now.modified.tv_nsec, state.modified.tv_nsec) << name;
  }
}

TEST(RerunTest, UnchangedPagesAreLeftAsTheyAre) {
  TempDir dir;
  WriteFileBytes(dir / "list.txt", kList);
  ASSERT_EQ(Dialogue(dir.path(), "list.txt\n").exit_status, 0);
  MakeOld(dir.path());
  const std::map<std::string, FileState> before = StatesOf(dir.path());

  RunResult again = Dialogue(dir.path(), "list.txt\n");
  EXPECT_EQ(again.exit_status, 0);
  EXPECT_EQ(again.out, Console("Words Counts = 002\r\nDone..."));
  ExpectSite(dir.path(), With(ListSite(), "list.txt", kList));
  ExpectUntouched(dir.path(), before);

  RunOptions command;
  command.cwd = dir.path();
  command.args = {"list.txt"};
  EXPECT_EQ(RunTangocho(command).out,
            "2 entries, 6 files in '.', 6 unchanged\n");
}

// Two entries of one number make one pair of pages, the later entry's,
// written once: nothing is unchanged in a fresh folder, and a re-run
// touches nothing.
TEST(RerunTest, PagesOfARepeatedNumberAreWrittenOnce) {
  TempDir dir;
  WriteFileBytes(dir / "list.txt", "5/x/a/n\n5/y/b/n\n");
  RunOptions command;
  command.cwd = dir.path();
  command.args = {"-q", "-o", "site", "list.txt"};
  ASSERT_EQ(RunTangocho(command).exit_status, 0);
  ExpectSite(dir / "site", SiteOf({{"005", "x", "a", "n\n", "005"},
                                   {"005", "y", "b", "n\n", std::nullopt}}));
  MakeOld(dir / "site");
  const std::map<std::string, FileState> before = StatesOf(dir / "site");

  command.args = {"-o", "site", "list.txt"};
  EXPECT_EQ(RunTangocho(command).out,
            "2 entries, 4 files in 'site', 4 unchanged, 1 warning\n");
  ExpectUntouched(dir / "site", before);

  // Two equal entries: the second finds nothing of its own on disk.
  WriteFileBytes(dir / "same.txt", "5/x/a/n\n5/x/a/n\n");
  command.args = {"-o", "fresh", "same.txt"};
  EXPECT_EQ(RunTangocho(command).out,
            "2 entries, 4 files in 'fresh', 0 unchanged, 1 warning\n");
}

TEST(RerunTest, ChangedPagesGetExactlyTheNewBytesInPlace) {
  TempDir dir;
  // Every answer changes: one grows, one shrinks.
  WriteFileBytes(dir / "list.txt", "1/one/a/n\n2/two/bbbbbbbbbbbb/v\n");
  ASSERT_EQ(Dialogue(dir.path(), "list.txt\n").exit_status, 0);
  FileState grown = StateOf(dir / "word-001a.html");
  FileState shrunk = StateOf(dir / "word-002a.html");

  const std::string changed = "1/one/aaaaaaaaaaaa/n\n2/two/b/v\n";
  WriteFileBytes(dir / "list.txt", changed);
  RunResult again = Dialogue(dir.path(), "list.txt\n");
  EXPECT_EQ(again.exit_status, 0);
  ExpectSite(dir.path(),
             With(ListSite("aaaaaaaaaaaa", "b"), "list.txt", changed));
  EXPECT_EQ(StateOf(dir / "word-001a.html").inode, grown.inode);
  EXPECT_EQ(StateOf(dir / "word-002a.html").inode, shrunk.inode);
}

TEST(RerunTest, AReadOnlyPageWithTheRightBytesNeedsNoWriting) {
  TempDir dir;
  WriteFileBytes(dir / "list.txt", kList);
  ASSERT_EQ(Dialogue(dir.path(), "list.txt\n").exit_status, 0);
  OpenToEveryone(dir.path());
  fs::permissions(dir / "word-001q.html", fs::perms::owner_read |
                                              fs::perms::group_read |
                                              fs::perms::others_read);
  RunResult again = Dialogue(dir.path(), "list.txt\n", true);
  EXPECT_EQ(again.exit_status, 0);
  EXPECT_EQ(again.out, Console("Words Counts = 002\r\nDone..."));
  ExpectSite(dir.path(), With(ListSite(), "list.txt", kList));
}

TEST(RerunTest, AReadOnlyPageWithOtherBytesCannotBeCreated) {
  TempDir dir;
  WriteFileBytes(dir / "list.txt", kList);
  WriteFileBytes(dir / "word-001q.html", "an old page\r\n");
  OpenToEveryone(dir.path());
  fs::permissions(dir / "word-001q.html", fs::perms::owner_read |
                                              fs::perms::group_read |
                                              fs::perms::others_read);
  RunResult run = Dialogue(dir.path(), "list.txt\n", true);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Cannot Create word-001q.html\r\n"
                             "Words Counts = 002\r\nDone..."));
  ExpectSite(dir.path(), With(With(ListSite(), "list.txt", kList),
                              "word-001q.html", "an old page\r\n"));
}

TEST(RerunTest, ASymlinkedPageIsWrittenThrough) {
  TempDir dir;
  fs::create_directory(dir / "site");
  fs::create_directory(dir / "elsewhere");
  WriteFileBytes(dir / "site" / "list.txt", kList);
  WriteFileBytes(dir / "elsewhere" / "target.html", "something longer than "
                                                    "the page is not\r\n");
  fs::create_symlink("../elsewhere/target.html", dir / "site" / "index.html");
  ASSERT_EQ(Dialogue(dir / "site", "list.txt\n").exit_status, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "site" / "index.html"));
  EXPECT_EQ(ReadFileBytes(dir / "elsewhere" / "target.html"),
            ListSite().at("index.html"));
}

// The word list is one of the files the run writes: it is left whole, the
// file is reported as one that cannot be created, and the rest is written.
struct ListInTheWay {
  std::string name;
  std::string list_file;  // where the list is
  std::string typed;      // the name it is given by
  std::string page;       // the file of the site it is
  std::function<void(const fs::path&)> arrange;
};

void PrintTo(const ListInTheWay& c, std::ostream* out) { *out << c.name; }

class WordListInTheWayTest : public testing::TestWithParam<ListInTheWay> {};

TEST_P(WordListInTheWayTest, TheListIsNeverWrittenOver) {
  const ListInTheWay& c = GetParam();
  TempDir dir;
  WriteFileBytes(dir / c.list_file, kList);
  if (c.arrange) c.arrange(dir.path());

  RunResult run = Dialogue(dir.path(), c.typed + "\n");
  EXPECT_EQ(run.exit_status, 0);
  const std::string message = "Cannot Create " + c.page + "\r\n";
  const std::string count = "Words Counts = 002\r\n";
  EXPECT_EQ(run.out, Console(c.page.starts_with("word-")
                                 ? message + count + "Done..."
                                 : count + message + "Done..."));
  EXPECT_EQ(ReadFileBytes(dir / c.list_file), kList);
  Site expected = ListSite();
  expected[c.page] = kList;
  for (const auto& [name, bytes] : ReadSite(dir.path())) {
    if (!expected.count(name)) expected[name] = bytes;  // the list's names
  }
  ExpectSite(dir.path(), expected);

  // The command line says why.
  RunOptions command;
  command.cwd = dir.path();
  command.args = {c.typed};
  RunResult said = RunTangocho(command);
  EXPECT_EQ(said.exit_status, 1);
  EXPECT_EQ(said.err,
            "tangocho: cannot create '" + c.page + "': it is the word list\n");
  EXPECT_EQ(ReadFileBytes(dir / c.list_file), kList);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordListInTheWayTest,
    testing::Values(
        ListInTheWay{"NamedLikeAQuestionPage", "word-001q.html",
                     "word-001q.html", "word-001q.html", nullptr},
        ListInTheWay{"NamedLikeAnAnswerPage", "word-001a.html",
                     "word-001a.html", "word-001a.html", nullptr},
        ListInTheWay{"NamedLikeTheIndex", "index.html", "index.html",
                     "index.html", nullptr},
        ListInTheWay{"NamedLikeTheStyleSheet", "english.css", "english.css",
                     "english.css", nullptr},
        ListInTheWay{"ReachedThroughAnotherPath", "index.html",
                     "./sub/../index.html", "index.html",
                     [](const fs::path& dir) {
                       fs::create_directory(dir / "sub");
                     }},
        ListInTheWay{"AHardLinkToIt", "list.txt", "list.txt", "index.html",
                     [](const fs::path& dir) {
                       fs::create_hard_link(dir / "list.txt",
                                            dir / "index.html");
                     }}),
    [](const testing::TestParamInfo<ListInTheWay>& row) {
      return row.param.name;
    });

}  // namespace
