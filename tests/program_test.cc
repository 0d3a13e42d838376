// The real executable, run in a fresh directory with the list's name typed
// on its standard input; every file and the console text are compared
// byte for byte with the pages built in expected_pages.cc.

#include <gtest/gtest.h>

#include "support/expected_pages.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using tangocho_test::ExpectSite;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

RunResult RunIn(const TempDir& dir, const std::string& typed) {
  RunOptions options;
  options.cwd = dir.path();
  options.input = typed;
  return RunTangocho(options);
}

std::string Console(const std::string& messages) {
  return expected::BannerAndPrompt() + messages;
}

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

TEST(ProgramTest, EmptyListGivesIndexAndStyleSheetOnly) {
  TempDir dir;
  WriteFileBytes(dir / "empty.txt", "");
  RunResult run = RunIn(dir, "empty.txt");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 000\r\nDone..."));
  ExpectSite(dir.path(), {{"empty.txt", ""},
                          {"index.html", expected::IndexPage({})},
                          {"english.css", expected::StyleSheet()}});
}

TEST(ProgramTest, LaterDuplicateReplacesEarlierPagesAndCountsBoth) {
  TempDir dir;
  WriteFileBytes(dir / "dup.txt", "5/first/a\n2/two/b\n5/second/c\n");
  RunResult run = RunIn(dir, "dup.txt");
  EXPECT_EQ(run.out, Console("Words Counts = 003\r\nDone..."));
  EXPECT_EQ(ReadFileBytes(dir / "word-005q.html"),
            expected::QuestionPage("005", {}, "second"));
  EXPECT_EQ(ReadFileBytes(dir / "word-005a.html"),
            expected::AnswerPage("005", {}, "second", "c\n", std::nullopt));
  EXPECT_EQ(ReadFileBytes(dir / "word-002a.html"),
            expected::AnswerPage("002", {}, "two", "b\n", "005"));
  EXPECT_EQ(ReadFileBytes(dir / "index.html"),
            expected::IndexPage({"005", "002", "005"}));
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
    TempDir dir;
    fs::create_directories((dir / c.file).parent_path());
    WriteFileBytes(dir / c.file, "1/a/b/c\n");
    RunResult run = RunIn(dir, c.typed);
    EXPECT_EQ(run.exit_status, 0) << c.file;
    EXPECT_EQ(run.out, Console("Words Counts = 001\r\nDone...")) << c.file;
    EXPECT_TRUE(fs::exists(dir / "word-001a.html")) << c.file;
  }
}

TEST(ProgramTest, ReplacesOldPagesAndLeavesOtherFilesAlone) {
  TempDir dir;
  WriteFileBytes(dir / "l.txt", "1/one\n");
  WriteFileBytes(dir / "word-001q.html", std::string(10000, 'o'));
  WriteFileBytes(dir / "word-009q.html", "old");
  RunResult run = RunIn(dir, "l.txt");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(ReadFileBytes(dir / "word-001q.html"),
            expected::QuestionPage("001", {}, "one\n"));
  EXPECT_EQ(ReadFileBytes(dir / "word-009q.html"), "old");
}

}  // namespace
