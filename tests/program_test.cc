// The real executable, run in a fresh directory with the list's name typed
// on its standard input; every file and the console text are compared
// byte for byte with the pages built in expected_pages.cc.

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include "expected_pages.h"
#include "program_runner.h"

namespace {

namespace fs = std::filesystem;
using expected::Field;
using tangocho_test::ListDir;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

using Site = std::map<std::string, std::string>;

Site ReadSite(const fs::path& dir) {
  Site site;
  for (const std::string& name : ListDir(dir)) {
    if (fs::is_regular_file(dir / name)) site[name] = ReadFileBytes(dir / name);
  }
  return site;
}

// Asserts that `dir` holds exactly `files`, byte for byte.
void ExpectSite(const fs::path& dir, const Site& files) {
  Site site = ReadSite(dir);
  for (const auto& [name, bytes] : files) {
    auto found = site.find(name);
    if (found == site.end()) {
      ADD_FAILURE() << "missing " << name;
    } else {
      EXPECT_EQ(found->second, bytes) << "in " << name;
    }
  }
  for (const auto& [name, bytes] : site) {
    EXPECT_TRUE(files.count(name)) << "unexpected file " << name;
  }
}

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

TEST(ProgramTest, NameIsOneWordOfAnyLengthAfterAnyWhiteSpace) {
  const std::string long_name(200, 'n');
  const struct {
    std::string file, typed;
  } cases[] = {
      {"words.txt", " words.txt extra\n"},
      {"words.txt", "\n\n\t\r\n  words.txt"},
      {long_name, long_name + "\n"},
      {"sub/list.txt", "sub/list.txt\n"},
      {"words.txt", std::string("words.txt\0xyz\n", 14)},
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

TEST(ProgramTest, ListThatCannotBeOpenedWritesNothing) {
  const struct {
    std::string typed, message;
  } cases[] = {
      {"missing.txt\n", "Cannot find the file name. >> missing.txt\r\n"},
      {"folder\n", "Cannot find the file name. >> folder\r\n"},
      {"", "Cannot find the file name. >> \r\n"},
      {" \r\n\t\n", "Cannot find the file name. >> \r\n"},
      // A name is read up to its first NUL, as the system reads a path.
      {std::string("\0folder\n", 8), "Cannot find the file name. >> \r\n"},
      {std::string("nolist\0folder\n", 14),
       "Cannot find the file name. >> nolist\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    RunResult run = RunIn(dir, c.typed);
    EXPECT_EQ(run.exit_status, 1) << c.typed;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Console(c.message));
    EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"folder"});
  }
}

TEST(ProgramTest, ClosedStandardInputIsNoName) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.input = std::nullopt;
  RunResult run = RunTangocho(options);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.out, Console("Cannot find the file name. >> \r\n"));
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

TEST(ProgramTest, FileThatCannotBeCreatedIsReportedAndTheRunGoesOn) {
  for (std::string blocked : {"word-002q.html", "word-002a.html", "index.html",
                              "english.css"}) {
    TempDir dir;
    WriteFileBytes(dir / "l.txt", "1/one/a/n\n2/two/b/v\n");
    fs::create_directory(dir / blocked);
    RunResult run = RunIn(dir, "l.txt");
    EXPECT_EQ(run.exit_status, 0) << blocked;
    std::string message = "Cannot Create " + blocked + "\r\n";
    std::string expected_out =
        blocked.rfind("word-", 0) == 0
            ? message + "Words Counts = 002\r\nDone..."
            : "Words Counts = 002\r\n" + message + "Done...";
    EXPECT_EQ(run.out, Console(expected_out));

    Site files = {
        {"l.txt", "1/one/a/n\n2/two/b/v\n"},
        {"word-001q.html", expected::QuestionPage("001", "n\n", "one")},
        {"word-001a.html", expected::AnswerPage("001", "n\n", "one", "a", "002")},
        {"word-002q.html", expected::QuestionPage("002", "v\n", "two")},
        {"word-002a.html",
         expected::AnswerPage("002", "v\n", "two", "b", std::nullopt)},
        {"index.html", expected::IndexPage({"001", "002"})},
        {"english.css", expected::StyleSheet()}};
    files.erase(blocked);
    ExpectSite(dir.path(), files);
  }
}

TEST(ProgramTest, FailedWriteIsReportedOnceAndTheRunGoesOn) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  WriteFileBytes(dir / "l.txt", "1/one/a/n\n2/two/b/v\n");
  fs::create_symlink("/dev/full", dir / "word-001q.html");
  RunResult run = RunIn(dir, "l.txt");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Cannot Write word-001q.html\r\n"
                             "Words Counts = 002\r\nDone..."));
  EXPECT_EQ(ReadFileBytes(dir / "word-001a.html"),
            expected::AnswerPage("001", "n\n", "one", "a", "002"));
  EXPECT_EQ(ReadFileBytes(dir / "index.html"),
            expected::IndexPage({"001", "002"}));
}

TEST(ProgramTest, LongListKeepsEveryLine) {
  TempDir dir;
  std::string list;
  std::vector<std::string> numbers;
  for (int i = 1; i <= 1200; ++i) {
    list += std::to_string(i) + "/w/a/l\r\n";
    char text[8];
    std::snprintf(text, sizeof text, "%03d", i);
    numbers.push_back(text);
  }
  WriteFileBytes(dir / "long.txt", list);
  RunResult run = RunIn(dir, "long.txt");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, Console("Words Counts = 1200\r\nDone..."));
  EXPECT_EQ(ListDir(dir.path()).size(), 2u * 1200 + 3);
  EXPECT_EQ(ReadFileBytes(dir / "word-1199a.html"),
            expected::AnswerPage("1199", "l\n", "w", "a", "1200"));
  EXPECT_EQ(ReadFileBytes(dir / "word-1200a.html"),
            expected::AnswerPage("1200", "l\n", "w", "a", std::nullopt));
  EXPECT_EQ(ReadFileBytes(dir / "index.html"), expected::IndexPage(numbers));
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
