// The pages of entries no longer in the list: which names and which files
// count as the program's own modern word pages, and what a modern run of
// a shorter list removes, through the command line in process.
#include "site/old_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/memory_host.h"

namespace tangocho {
namespace {

using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::RunInProcess;

TEST(OldPagesTest, ModernPageNamesAsTheProgramWritesThem) {
  // A name counts only if it is exactly what the program writes for the number read from it.
  // "word-07.html" reads as 7, which is written 007, so it is refused. The minus sign takes one of
  // the three places, so -5 is 05 after the sign. 2147483648 is one past the largest int32_t, so
  // no value's text can match it.
  const struct {
    std::string_view name;
    std::optional<int32_t> number;
  } kCases[] = {
      {"word-007.html", 7},         {"word-1234.html", 1234},
      {"word--05.html", -5},        {"word--123.html", -123},
      {"word-000.html", 0},         {"word-2147483647.html", 2147483647},
      {"word-07.html", {}},         {"word-0007.html", {}},
      {"word--5.html", {}},         {"word-007q.html", {}},
      {"word-007.htm", {}},         {"word-.html", {}},
      {"word-+07.html", {}},        {"word-007.html.bak", {}},
      {"index.html", {}},           {"word-2147483648.html", {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ModernPageNumber(c.name), c.number) << c.name;
  }
}

TEST(OldPagesTest, OnlyTheProgramsOwnPagesAreKnown) {
  // No generator tag here: this page is known by its fixed opening up to the title, then by its
  // style sheet and script links, whatever the title between them says.
  const std::string earlier =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n<title>001 apple \xE2\x80\x94 Unit 3</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"
      "<script src=\"drill.js\" defer></script>\n</head>\n<body>";
  // The byte order mark is skipped before the doctype is compared, and the language may be any,
  // since the compared text ends at the opening quote of lang.
  const std::string generated =
      "\xEF\xBB\xBF<!doctype html>\n<html lang=\"ja\">\n<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n</head>";
  EXPECT_TRUE(IsModernPageHead(earlier));
  EXPECT_TRUE(IsModernPageHead(generated));
  EXPECT_FALSE(IsModernPageHead("<html><body>my own notes</body></html>"));
  // The tag stands after the closing head tag, where the search for it has already stopped, so a
  // page that merely quotes it in its body is not taken for the program's.
  EXPECT_FALSE(IsModernPageHead(
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<title>mine</title>\n"
      "</head>\n<body><meta name=\"generator\" content=\"tangocho\">"));
  // The cut falls inside the viewport line, before the fixed opening is whole.
  EXPECT_FALSE(IsModernPageHead(earlier.substr(0, 120)));
}

// Entries numbered from 1 without gaps: List(2) is "1/w1/a/l" and "2/w2/a/l", a line each.
std::string List(int entries) {
  std::string list;
  for (int n = 1; n <= entries; ++n) {
    list += std::to_string(n) + "/w" + std::to_string(n) + "/a/l\n";
  }
  return list;
}

// A modern site of 5 entries in site/, and other files of the user's.
MemoryHost SiteOfFive() {
  MemoryHost host;
  host.disk().AddFile("list.txt", List(5));
  EXPECT_EQ(RunInProcess(host, {"-q", "-o", "site", "list.txt"}).exit_status,
            0);
  // The name is one the program could write for an entry not in the list, so only the look at its
  // head keeps this file.
  host.disk().AddFile("site/word-099.html", "<html>my own page</html>");
  // The reverse: 42 is written 042, so the name already rules this file out.
  host.disk().AddFile("site/word-0042.html", "<!doctype html>\n<html lang=\"");
  host.disk().AddFile("site/notes.txt", "mine");
  host.disk().AddSymbolicLink("site/word-077.html");
  return host;
}

TEST(OldPagesTest, AShorterListRemovesThePagesItNoLongerMakes) {
  MemoryHost host = SiteOfFive();
  const std::map<std::string, std::string> before = host.disk().FilesIn("site");
  host.disk().Find("list.txt")->bytes = List(3);
  InProcessRun run = RunInProcess(host, {"-o", "site", "list.txt"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "2 pages of entries no longer in the list removed\n"
            "3 entries, 25 files in 'site', 18 unchanged\n");
  std::map<std::string, std::string> after = host.disk().FilesIn("site");
  EXPECT_FALSE(after.count("word-004.html"));
  EXPECT_FALSE(after.count("word-005.html"));
  // word-003.html is not compared: it is now the last entry and has no next page, so its bytes may
  // change.
  for (const char* kept : {"word-001.html", "word-002.html", "word-099.html",
                           "word-0042.html", "notes.txt"}) {
    EXPECT_EQ(after[kept], before.at(kept)) << kept;
  }
  EXPECT_THAT(host.disk().NamesIn("site"),
              testing::Contains("word-077.html"));  // the link stays

  // One page fewer than before: 22 other files and a page for each entry make 25, then 24. A
  // single removal also has its own wording.
  host.disk().Find("list.txt")->bytes = List(2);
  run = RunInProcess(host, {"-o", "site", "list.txt"});
  EXPECT_EQ(run.out,
            "1 page of an entry no longer in the list removed\n"
            "2 entries, 24 files in 'site', 17 unchanged\n");
}

// The sheets of a long list come in parts of 500 entries: a list grown
// shorter drops the parts it no longer has, and only those the program
// wrote.
TEST(OldPagesTest, AShorterListRemovesTheSheetsPartsItNoLongerMakes) {
  MemoryHost host;
  // The shortest list with three parts: 500, 500 and 1.
  host.disk().AddFile("list.txt", List(1001));
  ASSERT_EQ(RunInProcess(host, {"-q", "-o", "site", "list.txt"}).exit_status,
            0);
  host.disk().AddFile("site/print-4.html", "<html>my own page</html>");
  // These are a real sheet's bytes, so the head would pass and only the name can keep the file.
  host.disk().AddFile("site/test-02.html", host.disk().Find("site/test-2.html")->bytes);
  auto sheets = [&] {
    std::vector<std::string> names;
    // The map gives names in byte order, which the expected lists follow: '-' sorts before '.', so
    // cards-2.html precedes cards.html.
    for (const auto& [name, bytes] : host.disk().FilesIn("site")) {
      if (!name.starts_with("word-") && name.ends_with(".html")) {
        names.push_back(name);
      }
    }
    return names;
  };
  EXPECT_THAT(sheets(),
              testing::ElementsAreArray(
                  {"cards-2.html", "cards-3.html", "cards.html", "index.html",
                   "print-2.html", "print-3.html", "print-4.html",
                   "print.html", "test-02.html", "test-2.html",
                   "test-3.html", "test.html"}));

  // 600 entries fill two parts, 500 and 100, so part 3 of each sheet goes.
  host.disk().Find("list.txt")->bytes = List(600);
  InProcessRun run = RunInProcess(host, {"-q", "-o", "site", "list.txt"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_THAT(sheets(),
              testing::ElementsAreArray(
                  {"cards-2.html", "cards.html", "index.html", "print-2.html",
                   "print-4.html", "print.html", "test-02.html",
                   "test-2.html", "test.html"}));
}

TEST(OldPagesTest, NothingIsRemovedButByAModernRunOfTheCommandLine) {
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string typed;
  } kCases[] = {
      {"the classic pages", {"--pages=classic", "-q", "-o", "site", "list.txt"}, ""},
      {"the dialogue", {"--pages=modern", "-o", "site"}, "list.txt\n"},
      {"a check", {"--check", "-o", "site", "list.txt"}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryHost host = SiteOfFive();
    host.disk().Find("list.txt")->bytes = List(3);
    host.standard_input = c.typed;
    (void)RunInProcess(host, c.args);
    // An ordinary modern run with these three entries would remove this page, so finding it shows
    // that no removal took place.
    EXPECT_TRUE(host.disk().Find("site/word-005.html"));
  }
}

TEST(OldPagesTest, QuietRunsRemoveWithoutSayingSo) {
  MemoryHost host = SiteOfFive();
  host.disk().Find("list.txt")->bytes = List(4);
  InProcessRun run = RunInProcess(host, {"-q", "-o", "site", "list.txt"});
  EXPECT_EQ(run.out, "");
  // Shows that the silence above does not come from skipping the removal.
  EXPECT_FALSE(host.disk().Find("site/word-005.html"));
}

TEST(OldPagesTest, APageThatCannotBeRemovedIsTold) {
  MemoryHost host = SiteOfFive();
  host.disk().Find("site/word-005.html")->remove_error = EACCES;
  host.disk().Find("list.txt")->bytes = List(3);
  InProcessRun run = RunInProcess(host, {"-q", "-o", "site", "list.txt"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err,
            "tangocho: cannot remove 'site/word-005.html': Permission denied\n");
  // A failed removal is reported even with -q and makes the exit status 1, but the loop goes on to
  // the other old pages.
  EXPECT_FALSE(host.disk().Find("site/word-004.html"));
}

}  // namespace
}  // namespace tangocho
