// The classic dialogue with the list's name typed on its standard input:
// once through the real executable in a fresh directory, the rest in
// process on a disk in memory. Every file and the console text are
// compared byte for byte with the pages built in expected_pages.cc.

#include <gtest/gtest.h>

#include "support/expected_pages.h"
#include "support/memory_host.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

// Runs the real executable with `dir` as its working directory, so a bare list name in `typed` is
// looked up there and the pages land beside the list.
RunResult RunIn(const TempDir& dir, const std::string& typed) {
  RunOptions options;
  options.cwd = dir.path();
  options.input = typed;
  return RunTangocho(options);
}

// The in-process counterpart: the empty argument list selects the dialogue, which takes the list's
// name from `standard_input`. What the run wrote is then read from `host.disk()`.
InProcessRun RunIn(MemoryHost& host, const std::string& typed) {
  host.standard_input = typed;
  return tangocho_test::RunInProcess(host, {});
}

std::string Console(const std::string& messages) {
  return expected::BannerAndPrompt() + messages;
}

// Each line is a case of its own. The last field present keeps its line end as "\n", with the "\r"
// gone: "num\n" in the fourth field of entry 3, but plain "y" where the file ends without one. The
// blank line counts as an entry, numbered 000 with empty fields. Links follow the order of the
// list, not the numbers: 003, 001, 000, 012, then none.
TEST(ProgramTest, WritesTheWholeSite) {
  TempDir dir;
  WriteFileBytes(dir / "list.txt",
                 "3/three/\x82\xB3\x82\xF1/num\r\n"
                 "1/one/\x82\xA2\x82\xBF\r\n"
                 "\r\n"
                 "12/twelve/x/y");
  RunResult run = RunIn(dir, "list.txt\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Console("Words Counts = 004\r\nDone..."));
  // The list is among the expected files because it shares the folder with the pages.
  ExpectSite(dir.path(),
             {{"list.txt", ReadFileBytes(dir / "list.txt")},
              {"word-003q.html", expected::QuestionPage("003", "num\n", "three")},
              {"word-003a.html",
               expected::AnswerPage("003", "num\n", "three",
                                    "\x82\xB3\x82\xF1", "001")},
              {"word-001q.html", expected::QuestionPage("001", {}, "one")},
              {"word-001a.html",
               expected::AnswerPage("001", {}, "one", "\x82\xA2\x82\xBF\n",
                                    "000")},
              {"word-000q.html", expected::QuestionPage("000", {}, {})},
              {"word-000a.html",
               expected::AnswerPage("000", {}, {}, {}, "012")},
              {"word-012q.html", expected::QuestionPage("012", "y", "twelve")},
              {"word-012a.html",
               expected::AnswerPage("012", "y", "twelve", "x", std::nullopt)},
              {"index.html", expected::IndexPage({"003", "001", "000", "012"})},
              {"english.css", expected::StyleSheet()}});
}

// The dialogue tells nothing of a list saved again between its passes:
// it counts and writes what its page pass read, as it always has.
TEST(ProgramTest, ListSavedAgainWhileReadIsNotTold) {
  MemoryHost host;
  host.disk().AddFile("list.txt", "1/one/a\n");
  // The check pass reads one entry and the page pass two, so the expected count of 002 can only
  // come from the second reading.
  host.before_list_reopened = [](tangocho_test::MemoryDisk& disk) {
    disk.Find("list.txt")->bytes = "1/one/a\n2/two/b\n";
  };
  InProcessRun run = RunIn(host, "list.txt\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Console("Words Counts = 002\r\nDone..."));
}

// A list without entries is no error: the exit status is 0, the count is 000 and the index is
// built from no numbers.
TEST(ProgramTest, EmptyListGivesIndexAndStyleSheetOnly) {
  MemoryHost host;
  host.disk().AddFile("empty.txt", "");
  // No newline follows the name here, so the end of the input has to end it as well.
  InProcessRun run = RunIn(host, "empty.txt");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 000\r\nDone..."));
  ExpectSite(host.disk().FilesIn(""),
             {{"empty.txt", ""},
              {"index.html", expected::IndexPage({})},
              {"english.css", expected::StyleSheet()}});
}

// The entries run 5, 2, 5. The count is 3 and the index names 005 twice, but both entries share
// one pair of file names, so the third entry's pages remain. Being last, it has no next link,
// whereas the first 005 would have led to 002. Page 002 links to 005 and so reaches the second
// version.
TEST(ProgramTest, LaterDuplicateReplacesEarlierPagesAndCountsBoth) {
  MemoryHost host;
  host.disk().AddFile("dup.txt", "5/first/a\n2/two/b\n5/second/c\n");
  InProcessRun run = RunIn(host, "dup.txt");
  EXPECT_EQ(run.out, Console("Words Counts = 003\r\nDone..."));
  // Lookups go through at(), which throws on a missing name, so a page that was not written fails
  // the test instead of comparing as empty.
  const tangocho_test::Site site = host.disk().FilesIn("");
  EXPECT_EQ(site.at("word-005q.html"),
            expected::QuestionPage("005", {}, "second"));
  EXPECT_EQ(site.at("word-005a.html"),
            expected::AnswerPage("005", {}, "second", "c\n", std::nullopt));
  EXPECT_EQ(site.at("word-002a.html"),
            expected::AnswerPage("002", {}, "two", "b\n", "005"));
  EXPECT_EQ(site.at("index.html"), expected::IndexPage({"005", "002", "005"}));
}

// Names of 200 bytes and names with a path are rows of the fault table.
TEST(ProgramTest, NameIsOneWordAfterAnyWhiteSpace) {
  const struct {
    std::string file, typed;
  } cases[] = {
      {"words.txt", " words.txt extra\n"},
      {"words.txt", "\n\n\t\r\n  words.txt"},
  };
  for (const auto& c : cases) {
    // A new host for each row, so that a page left by the row before cannot satisfy the Find()
    // below.
    MemoryHost host;
    host.disk().AddFile(c.file, "1/a/b/c\n");
    InProcessRun run = RunIn(host, c.typed);
    EXPECT_EQ(run.exit_status, 0) << c.file;
    EXPECT_EQ(run.out, Console("Words Counts = 001\r\nDone...")) << c.file;
    EXPECT_TRUE(host.disk().Find("word-001a.html")) << c.file;
  }
}

TEST(ProgramTest, ReplacesOldPagesAndLeavesOtherFilesAlone) {
  MemoryHost host;
  host.disk().AddFile("l.txt", "1/one\n");
  // Far more bytes than the short entry supplies: if the new page is shorter, any that survived
  // the overwrite would show as a tail in the comparison below.
  host.disk().AddFile("word-001q.html", std::string(10000, 'o'));
  // The list has no entry 9, so this name looks like a page of the site but is none of this run's,
  // and its bytes must stay.
  host.disk().AddFile("word-009q.html", "old");
  InProcessRun run = RunIn(host, "l.txt");
  EXPECT_EQ(run.exit_status, 0);
  const tangocho_test::Site site = host.disk().FilesIn("");
  // With only two fields on the line, the word is the last one and carries the line end, hence
  // "one\n".
  EXPECT_EQ(site.at("word-001q.html"),
            expected::QuestionPage("001", {}, "one\n"));
  EXPECT_EQ(site.at("word-009q.html"), "old");
}

}  // namespace
