// Running again into a folder that holds an earlier site: a page whose
// bytes are already right is not touched (no write reaches it), other
// pages are overwritten in place, and the word list itself is never
// written over, whatever it is called and however it is reached. In
// process on a disk in memory, but for what needs the real file system:
// modes, links and paths the system resolves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/expected_pages.h"
#include "support/memory_host.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::ReadFileBytes;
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

// The dialogue with `typed` on its console, in process.
InProcessRun Dialogue(MemoryHost& host, const std::string& typed) {
  host.standard_input = typed;
  return tangocho_test::RunInProcess(host, {});
}

// The command line with `args`, in process.
InProcessRun Command(MemoryHost& host, std::vector<std::string> args) {
  args.insert(args.begin(), "--pages=classic");
  return tangocho_test::RunInProcess(host, args);
}

// The calls that changed a file's bytes, from the disk's log.
std::vector<std::string> Writes(MemoryHost& host) {
  std::vector<std::string> writes;
  for (const std::string& call : host.disk().TakeCalls()) {
    if (call.starts_with("write") || call.starts_with("cut")) {
      writes.push_back(call);
    }
  }
  return writes;
}

std::string Console(const std::string& messages) {
  return expected::BannerAndPrompt() + messages;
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

TEST(RerunTest, UnchangedPagesAreLeftAsTheyAre) {
  MemoryHost host;
  host.disk().AddFile("list.txt", kList);
  ASSERT_EQ(Dialogue(host, "list.txt\n").exit_status, 0);
  (void)host.disk().TakeCalls();

  InProcessRun again = Dialogue(host, "list.txt\n");
  EXPECT_EQ(again.exit_status, 0);
  EXPECT_EQ(again.out, Console("Words Counts = 002\r\nDone..."));
  ExpectSite(host.disk().FilesIn(""), With(ListSite(), "list.txt", kList));
  EXPECT_THAT(Writes(host), testing::IsEmpty());

  EXPECT_EQ(Command(host, {"list.txt"}).out,
            "2 entries, 6 files in '.', 6 unchanged\n");
  EXPECT_THAT(Writes(host), testing::IsEmpty());
}

// Two entries of one number make one pair of pages, the later entry's,
// written once: nothing is unchanged in a fresh folder, and a re-run
// touches nothing.
TEST(RerunTest, PagesOfARepeatedNumberAreWrittenOnce) {
  MemoryHost host;
  host.disk().AddFile("list.txt", "5/x/a/n\n5/y/b/n\n");
  ASSERT_EQ(Command(host, {"-q", "-o", "site", "list.txt"}).exit_status, 0);
  ExpectSite(host.disk().FilesIn("site"),
             SiteOf({{"005", "x", "a", "n\n", "005"},
                     {"005", "y", "b", "n\n", std::nullopt}}));
  (void)host.disk().TakeCalls();

  EXPECT_EQ(Command(host, {"-o", "site", "list.txt"}).out,
            "2 entries, 4 files in 'site', 4 unchanged, 1 warning\n");
  EXPECT_THAT(Writes(host), testing::IsEmpty());

  // Two equal entries: the second finds nothing of its own on disk.
  host.disk().AddFile("same.txt", "5/x/a/n\n5/x/a/n\n");
  EXPECT_EQ(Command(host, {"-o", "fresh", "same.txt"}).out,
            "2 entries, 4 files in 'fresh', 0 unchanged, 1 warning\n");
}

TEST(RerunTest, ChangedPagesGetExactlyTheNewBytesInPlace) {
  MemoryHost host;
  // Every answer changes: one grows, one shrinks.
  host.disk().AddFile("list.txt", "1/one/a/n\n2/two/bbbbbbbbbbbb/v\n");
  ASSERT_EQ(Dialogue(host, "list.txt\n").exit_status, 0);
  const tangocho::FileIdentity grown =
      host.disk().Find("word-001a.html")->identity;
  const tangocho::FileIdentity shrunk =
      host.disk().Find("word-002a.html")->identity;

  const std::string changed = "1/one/aaaaaaaaaaaa/n\n2/two/b/v\n";
  host.disk().Find("list.txt")->bytes = changed;
  InProcessRun again = Dialogue(host, "list.txt\n");
  EXPECT_EQ(again.exit_status, 0);
  ExpectSite(host.disk().FilesIn(""),
             With(ListSite("aaaaaaaaaaaa", "b"), "list.txt", changed));
  EXPECT_EQ(host.disk().Find("word-001a.html")->identity, grown);
  EXPECT_EQ(host.disk().Find("word-002a.html")->identity, shrunk);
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

// A page named by a symbolic link from an earlier time (the site's index
// linked to a file elsewhere) is not written through: the link and what
// it leads to stay as they are.
TEST(RerunTest, ASymlinkedPageIsLeftAlone) {
  TempDir dir;
  fs::create_directory(dir / "site");
  fs::create_directory(dir / "elsewhere");
  WriteFileBytes(dir / "site" / "list.txt", kList);
  const std::string kTarget = "something longer than the page is not\r\n";
  WriteFileBytes(dir / "elsewhere" / "target.html", kTarget);
  fs::create_symlink("../elsewhere/target.html", dir / "site" / "index.html");
  RunResult run = Dialogue(dir / "site", "list.txt\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 002\r\n"
                             "Cannot Create index.html\r\nDone..."));
  EXPECT_TRUE(fs::is_symlink(dir / "site" / "index.html"));
  EXPECT_EQ(ReadFileBytes(dir / "elsewhere" / "target.html"), kTarget);
}

// The word list is one of the files the run writes: it is left whole, the
// file is reported as one that cannot be created, and the rest is written.
struct ListInTheWay {
  std::string name;
  std::string list_file;  // where the list is
  std::string typed;      // the name it is given by
  std::string page;       // the file of the site it is
  std::string link;       // another name of the list's file, if any
};

void PrintTo(const ListInTheWay& c, std::ostream* out) { *out << c.name; }

class WordListInTheWayTest : public testing::TestWithParam<ListInTheWay> {};

TEST_P(WordListInTheWayTest, TheListIsNeverWrittenOver) {
  const ListInTheWay& c = GetParam();
  MemoryHost host;
  host.disk().AddFile(c.list_file, kList);
  if (!c.link.empty()) host.disk().Link(c.list_file, c.link);

  InProcessRun run = Dialogue(host, c.typed + "\n");
  EXPECT_EQ(run.exit_status, 0);
  const std::string message = "Cannot Create " + c.page + "\r\n";
  const std::string count = "Words Counts = 002\r\n";
  EXPECT_EQ(run.out, Console(c.page.starts_with("word-")
                                 ? message + count + "Done..."
                                 : count + message + "Done..."));
  Site expected = ListSite();
  expected[c.page] = kList;
  expected[c.list_file] = kList;
  ExpectSite(host.disk().FilesIn(""), expected);

  // The command line says why.
  InProcessRun said = Command(host, {c.typed});
  EXPECT_EQ(said.exit_status, 1);
  EXPECT_EQ(said.err,
            "tangocho: cannot create '" + c.page + "': it is the word list\n");
  EXPECT_EQ(host.disk().Find(c.list_file)->bytes, kList);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordListInTheWayTest,
    testing::Values(
        ListInTheWay{"NamedLikeAQuestionPage", "word-001q.html",
                     "word-001q.html", "word-001q.html", ""},
        ListInTheWay{"NamedLikeAnAnswerPage", "word-001a.html",
                     "word-001a.html", "word-001a.html", ""},
        ListInTheWay{"NamedLikeTheIndex", "index.html", "index.html",
                     "index.html", ""},
        ListInTheWay{"NamedLikeTheStyleSheet", "english.css", "english.css",
                     "english.css", ""},
        ListInTheWay{"AHardLinkToIt", "list.txt", "list.txt", "index.html",
                     "index.html"}),
    [](const testing::TestParamInfo<ListInTheWay>& row) {
      return row.param.name;
    });

// The same list reached through a path the system resolves: the real
// executable in a real folder.
TEST(WordListInTheWayOnDiskTest, ReachedThroughAnotherPath) {
  TempDir dir;
  WriteFileBytes(dir / "index.html", kList);
  fs::create_directory(dir / "sub");
  RunResult run = Dialogue(dir.path(), "./sub/../index.html\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 002\r\n"
                             "Cannot Create index.html\r\nDone..."));
  EXPECT_EQ(ReadFileBytes(dir / "index.html"), kList);
  Site expected = ListSite();
  expected["index.html"] = kList;
  ExpectSite(dir.path(), expected);

  RunOptions command;
  command.cwd = dir.path();
  command.args = {"--pages=classic", "./sub/../index.html"};
  RunResult said = RunTangocho(command);
  EXPECT_EQ(said.exit_status, 1);
  EXPECT_EQ(said.err,
            "tangocho: cannot create 'index.html': it is the word list\n");
  EXPECT_EQ(ReadFileBytes(dir / "index.html"), kList);
}

}  // namespace
