// Warnings about a list, through both front doors in process: with
// --check they are all it does; with a site they come beside it and change
// no byte of it; the dialogue never shows them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "support/expected_pages.h"
#include "support/files.h"
#include "support/memory_host.h"

namespace {

using tangocho_test::InProcessRun;
using tangocho_test::Lines;
using tangocho_test::MemoryHost;
using tangocho_test::RunInProcess;
using tangocho_test::Site;

struct Case {
  std::string name;
  std::vector<std::string> options;  // before the list
  std::string list;
  std::vector<std::string> warnings;  // standard error, line by line
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A run of the command line over the list `list`, called l.txt, for the
// classic pages, whose walk over NEXT and "(null)" have warnings of
// their own.
InProcessRun RunOver(const std::string& list, std::vector<std::string> args,
                     MemoryHost* host = nullptr) {
  MemoryHost own;
  if (!host) host = &own;
  host->disk().AddFile("l.txt", list);
  args.insert(args.begin(), "--pages=classic");
  return RunInProcess(*host, std::move(args));
}

const std::string kW = "l.txt:";

std::vector<Case> Cases() {
  const std::string x300(300, 'x');
  return {
      {"CleanList", {}, "1/a/b/c\n2/d/e/f\n", {}},
      {"TitleLineAndBlankLine",
       {},
       "Week 3 words\n1/a/b/c\n\n2/d/e/f\n",
       {kW + "1: warning: no entry number in \"Week 3 words\": written as "
             "entry 000",
        kW + "3: warning: no entry number (a blank line): written as entry "
             "000",
        // The blank line's 000 replaces the title's and leads on to 002.
        kW + "2: warning: entry 001 is never reached by NEXT from the first "
             "entry, only from the index"}},
      // "１１５" in Shift_JIS: full-width digits are no number.
      {"FullWidthDigits",
       {},
       "1/a/b/c\n\x82\x50\x82\x50\x82\x54/waste/x/y\n",
       {kW + "2: warning: no entry number in \"\xEF\xBC\x91\xEF\xBC\x91"
             "\xEF\xBC\x95/waste/x/y\": written as entry 000"}},
      {"NumberWithTextAfterIt",
       {},
       "12abc/a/b/c\n3000000000/d/e/f\n",
       {kW + "1: warning: entry number \"12abc\" reads as entry 012",
        kW + "2: warning: entry number \"3000000000\" is too large and reads "
             "as entry -1294967296"}},
      {"NumberUsedTwice",
       {},
       "1/a/b/c\n2/d/e/f\n1/g/h/i\n",
       {kW + "3: warning: entry 001 again: its pages replace those of line 1",
        // 001's pages are the third line's, whose NEXT leads nowhere.
        kW + "2: warning: entry 002 is never reached by NEXT from the first "
             "entry, only from the index"}},
      {"LongLine",
       {},
       "1/a/b/c\n2/" + x300 + "/e/f\n3/g/h/i\n",
       {kW + "2: warning: a line of 307 bytes is cut into 2 entries, numbered "
             "002 and 000 (a line holds 255 bytes at most)"}},
      {"CtrlZAndNul",
       {},
       std::string("1/a/b/c\n2/d\0e/f/g\n3/h/i/j\x1A" "4/k/l/m\n", 34),
       {kW + "3: warning: a Ctrl-Z byte (0x1A) ends the list here: nothing "
             "after it is read",
        kW + "2: warning: a NUL byte cuts this line: the text after it is "
             "dropped"}},
      {"CtrlZAtTheVeryEnd", {}, "1/a/b/c\n\x1A", {}},
      {"MissingFields",
       {},
       "1/a/b/c\n2/d/e\n3/f\n4/g/h/i\n",
       {kW + "2: warning: 2 lines have fewer than four fields, shown as "
             "\"(null)\" on the pages: lines 2 and 3"}},
      {"NoLabelsAtAll",
       {},
       "1/a/b\n2/d/e\n3/f/g\n",
       {kW + "1: warning: no line has a label (a fourth field), so every "
             "page shows \"(null)\" in its place"}},
      {"UnmarkedUtf16",
       {},
       std::string("1\0/\0a\0/\0b\0/\0c\0\n\0", 16),
       {kW + "1: warning: the list looks like UTF-16 without a byte order "
             "mark (a NUL byte in every other place) but was read as "
             "Shift_JIS; name its encoding with --encoding=utf-16le"}},
      // りんご in Shift_JIS and in UTF-8, in one list.
      {"MixedEncodings",
       {},
       "1/apple/\x82\xE8\x82\xF1\x82\xB2/n\n2/apple/\xE3\x82\x8A\xE3\x82\x93"
       "\xE3\x81\x94/n\n3/bad/\x82\x20/n\n",
       {kW + "3: warning: bytes that are not Shift_JIS: \"3/bad/\xEF\xBF\xBD"
             " /n\"",
        kW + "2: warning: this line is UTF-8, but the list is read as "
             "Shift_JIS (it mixes encodings): \"2/apple/\xE3\x82\x8A\xE3\x82"
             "\x93\xE3\x81\x94/n\""}},
      // é is "&#233;" on the classic pages: the line holds 60 of them.
      {"Utf8LongLine",
       {},
       "1/a/b/c\n2/" + [] {
         std::string e60;
         for (int i = 0; i < 60; ++i) e60 += "\xC3\xA9";
         return e60;
       }() + "/x/y\n",
       {kW + "2: warning: a line of 367 bytes is cut into 2 entries, numbered "
             "002 and 000 (a line holds 255 bytes at most)"}},
      {"Utf8ControlCharacter",
       {},
       "1/a\xC2\x85/b/c\n2/\xE3\x81\x82/b/c\n",
       {kW + "1: warning: a control character (U+0080 to U+009F), shown as "
             "U+FFFD"}},
      // In a cell, one of C0 is told as C1 is, with the character named;
      // a line with both is told once.
      {"C0ControlInACell",
       // The shape told whole: nothing is read from the rows.
       {"-f", "csv", "--no-header", "--columns=number,word,answer,label"},
       "1,a\x1B" "b,x,y\n2,\xC3\xA9\x01,\xC2\x85,y\n",
       {kW + "1: warning: a control character (U+001B), shown as U+FFFD",
        kW + "2: warning: a control character (U+0080 to U+009F), shown as "
             "U+FFFD"}},
      {"MalformedUtf8",
       {"--encoding=utf-8"},
       "1/a/b/c\n2/d/\xFF/f\n",
       {kW + "2: warning: malformed UTF-8, shown as U+FFFD"}},
      {"CsvHeaderWithoutTheOption",
       // The shape told whole: nothing is read from the rows.
       {"-f", "csv", "--no-header", "--columns=number,word,answer,label"},
       "number,word,answer,label\n1,a,b,c\n",
       {kW + "1: warning: row 1: the number cell \"number\" is not a number: "
             "written as entry 000; if this row is a header, use --header"}},
      {"CsvWithoutNumbers",
       // The shape told whole: nothing is read from the rows.
       {"-f", "tsv", "--no-header", "--columns=number,word,answer,label"},
       "apple\tringo\nrun\thashiru\n",
       {kW + "1: warning: no row has a number in its first cell, so every "
             "entry is 000; for a list without numbers use --auto-number"}},
      {"CsvRowsNamedByRow",
       // The shape told whole: nothing is read from the rows.
       {"-f", "csv", "--no-header", "--columns=number,word,answer,label"},
       "1,a,\"two\nlines\",c\n\n2,d,e,f\n1,g,h,i\n\"3,never closed\n",
       // Rows count as a spreadsheet shows them, the blank one included.
       {kW + "6: warning: a quote opens here and never closes: the rest of "
             "the list is one cell of row 5",
        kW + "6: warning: row 5: entry number \"3,never closed\" reads as "
             "entry 003",
        kW + "5: warning: row 4: entry 001 again: its pages replace those of "
             "row 1",
        kW + "4: warning: row 3: entry 002 is never reached by NEXT from the "
             "first entry, only from the index"}},
  };
}

class ListWarningsTest : public testing::TestWithParam<Case> {};

TEST_P(ListWarningsTest, CheckTellsThemAndWritesNothing) {
  const Case& c = GetParam();
  std::vector<std::string> args = c.options;
  args.insert(args.begin(), "--check");
  args.push_back("l.txt");
  MemoryHost host;
  InProcessRun run = RunOver(c.list, args, &host);
  EXPECT_EQ(run.exit_status, c.warnings.empty() ? 0 : 1);
  EXPECT_THAT(Lines(run.err), testing::ElementsAreArray(c.warnings));
  EXPECT_EQ(host.disk().RegularFiles(), (Site{{"l.txt", c.list}}));
}

TEST_P(ListWarningsTest, ASiteGetsTheSameWarningsAndTheSameBytes) {
  const Case& c = GetParam();
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"-o", "site", "l.txt"});
  MemoryHost host;
  InProcessRun run = RunOver(c.list, args, &host);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_THAT(Lines(run.err), testing::ElementsAreArray(c.warnings));

  // The dialogue, given the same list and options, says none of it and
  // writes the same site.
  MemoryHost dialogue;
  dialogue.disk().AddFile("../l.txt", c.list);
  dialogue.standard_input = "../l.txt\n";
  InProcessRun classic = RunInProcess(dialogue, c.options);
  EXPECT_EQ(classic.exit_status, 0);
  EXPECT_EQ(classic.err, "");
  EXPECT_TRUE(classic.out.ends_with("\r\nDone...")) << classic.out;
  EXPECT_EQ(classic.out.find("warning"), std::string::npos);
  EXPECT_EQ(host.disk().FilesIn("site"), dialogue.disk().FilesIn(""));
}

// A warning as a run of the modern pages words it: they show a missing
// field as nothing; their Prev and Next reach every page, so none is
// unreachable (an empty string).
std::string AsModernWarning(std::string warning) {
  if (warning.find("never reached by NEXT") != std::string::npos) return "";
  for (const auto& [classic, modern] :
       {std::pair<std::string, std::string>{"shown as \"(null)\" on the pages",
                                            "left empty on the pages"},
        {"so every page shows \"(null)\" in its place",
         "so no page shows one"}}) {
    const size_t at = warning.find(classic);
    if (at != std::string::npos) warning.replace(at, classic.size(), modern);
  }
  return warning;
}

// The modern pages read the list apart from the checker, which reads it
// as for the classic pages: the same warnings, as the modern pages fit.
TEST_P(ListWarningsTest, AModernSiteGetsTheSameWarnings) {
  const Case& c = GetParam();
  MemoryHost host;
  host.disk().AddFile("l.txt", c.list);
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"--pages=modern", "-o", "site", "l.txt"});
  InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0);
  std::vector<std::string> warnings;
  for (const std::string& warning : c.warnings) {
    if (std::string modern = AsModernWarning(warning); !modern.empty()) {
      warnings.push_back(modern);
    }
  }
  EXPECT_THAT(Lines(run.err), testing::ElementsAreArray(warnings));
}

INSTANTIATE_TEST_SUITE_P(Table, ListWarningsTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& row) {
                           return row.param.name;
                         });

TEST(ListWarningsFloodTest, TenLinesOfAKindThenACount) {
  InProcessRun run =
      RunOver("1/a/b/c\n" + std::string(500, '\n'), {"--check", "l.txt"});
  std::vector<std::string> expected;
  for (int line = 2; line <= 11; ++line) {
    expected.push_back("l.txt:" + std::to_string(line) +
                       ": warning: no entry number (a blank line): written "
                       "as entry 000");
  }
  expected.push_back("... and 490 more lines like this");
  EXPECT_THAT(Lines(run.err), testing::ElementsAreArray(expected));
  EXPECT_EQ(run.out, "501 entries, 500 warnings\n");
}

TEST(ListWarningsSummaryTest, CountsTheWarnings) {
  InProcessRun run = RunOver("1/a/b/c\n2/d/e\n", {"-o", "site", "l.txt"});
  EXPECT_EQ(run.out, "2 entries, 6 files in 'site', 0 unchanged, 1 warning\n");
  run = RunOver("1/a/b/c\n2/d/e\n", {"-q", "-o", "site", "l.txt"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err).size(), 1u) << "-q does not silence warnings";
}

// The entries a learner reaches from the first question page, found by
// following the links of the site's pages.
std::set<std::string> WalkThePages(const Site& site) {
  const std::regex index_link(R"re(<a href="\./(word-[^"]*q\.html)">)re");
  const std::regex next_link(R"re(<a href="(word-[^"]*q\.html)">NEXT</a>)re");
  const std::string& index = site.at("index.html");
  std::smatch match;
  std::set<std::string> reached;
  if (!std::regex_search(index, match, index_link)) return reached;
  std::string question = match[1];
  while (site.count(question) && reached.insert(question).second) {
    std::string answer = question;
    answer[answer.size() - 6] = 'a';  // word-NNNq.html -> word-NNNa.html
    const std::string& page = site.at(answer);
    if (!std::regex_search(page, match, next_link)) break;
    question = match[1];
  }
  return reached;
}

TEST(ListWarningsReachTest, TheRangesAreWhatTheWalkOverThePagesMisses) {
  // Two units with a blank line between them and a title on top, numbers
  // used twice: the walk jumps through 000 and past a whole unit.
  std::string list = "Unit 1\n";
  for (int n = 1; n <= 10; ++n) list += std::to_string(n) + "/w/a/l\n";
  list += "\n";
  for (int n = 11; n <= 20; ++n) list += std::to_string(n) + "/w/a/l\n";
  list += "5/again/a/l\n21/w/a/l\n15/again/a/l\n";
  MemoryHost host;
  InProcessRun run = RunOver(list, {"-o", "site", "l.txt"}, &host);
  ASSERT_EQ(run.exit_status, 0);

  const Site site = host.disk().FilesIn("site");
  std::set<std::string> reached = WalkThePages(site);
  std::set<std::string> never;
  for (const auto& [name, bytes] : site) {
    if (name.ends_with("q.html") && !reached.count(name)) never.insert(name);
  }
  // The title's 000 is replaced by the blank line's, which leads to 011;
  // from 014 NEXT leads to 015, whose pages are the last line's: no NEXT.
  std::set<std::string> expected;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21}) {
    expected.insert("word-" + expected::Number(n) + "q.html");
  }
  EXPECT_EQ(never, expected);
  // In list order, 005's pages are written by its later line.
  std::vector<std::string> unreachable;
  for (const std::string& line : Lines(run.err)) {
    if (line.find("never reached") != std::string::npos) {
      unreachable.push_back(line);
    }
  }
  EXPECT_THAT(unreachable,
              testing::ElementsAre(
                  "l.txt:2: warning: entries 001-010 (9) are never reached by "
                  "NEXT from the first entry, only from the index",
                  "l.txt:18: warning: entries 016-021 (7) are never reached by "
                  "NEXT from the first entry, only from the index"));
}

}  // namespace
