// Lists as they really arrive: a format told by the list's name, columns
// the user names, rows ended by a lone CR, and the shapes that lose or
// spill rows, each with the warnings it is told (text and line) and the
// entries it makes. Each list is named as a user would name it and goes
// through both front doors in process: the command line and the dialogue
// (given the same name) must make the same site.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "support/expected_pages.h"
#include "support/files.h"
#include "support/memory_host.h"
#include "support/site_files.h"

namespace {

using expected::Chain;
using expected::Pages;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::Lines;
using tangocho_test::MemoryHost;
using tangocho_test::RunInProcess;

struct Shape {
  std::string name;
  std::string file;                   // the list's name
  std::vector<std::string> options;   // before the list
  std::string list;                   // its bytes
  std::vector<std::string> warnings;  // standard error, line by line
  std::vector<Pages> entries;         // the pages, in list order
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

std::vector<Shape> Shapes() {
  return {
      // The extension tells the format, in any case, and counts as -f for
      // --header and --auto-number.
      {"CsvByItsName",
       "Sheet1.CSV",
       {"--header"},
       "number,word,answer,label\r\n1,apple,ringo,n\r\n2,run,hashiru,v\r\n",
       {},
       Chain({{"001", "apple", "ringo", "n", {}},
              {"002", "run", "hashiru", "v", {}}})},
      {"TabByItsName",
       "deck.tab",
       {"--auto-number"},
       "apple\tringo\nrun\thashiru\n",
       {},
       Chain({{"001", "apple", "ringo", "", {}},
              {"002", "run", "hashiru", "", {}}})},
      {"SlashForcedWhateverTheName",
       "words.csv",
       {"-f", "slash"},
       "1/apple/ringo/n\n",
       {},
       Chain({{"001", "apple", "ringo", "n\n", {}}})},
      // Read as slash, a CSV is told once, by the format to name.
      {"SlashListThatIsCsv",
       "unit3.txt",
       {},
       "Unit 3\n1,apple,ringo,n\n2,run,hashiru,v\n",
       {"unit3.txt:2: warning: the list looks like CSV (most lines hold "
        "commas and no slash) but was read in the slash format; name its "
        "format with -f csv"},
       Chain({{"000", {}, {}, {}, {}},
              {"001", {}, {}, {}, {}},
              {"002", {}, {}, {}, {}}})},
      {"SlashListThatIsTsv",
       "cards.txt",
       {},
       "apple\tringo\nrun\thashiru, hashiru\n",
       {"cards.txt:1: warning: the list looks like TSV (most lines hold tabs "
        "and no slash) but was read in the slash format; name its format "
        "with -f tsv"},
       {{"000", {}, {}, {}, "000"}, {"000", {}, {}, {}, {}}}},

      // Rows ended by a lone CR, as "CSV (Macintosh)" writes them; each
      // counts as a line, and inside quotes a CR stays text.
      {"OldMacCsv",
       "mac.csv",
       {"--header"},
       "number,word,answer,label\r1,apple,\"a\rb\",n\r2,run,hashiru,v\r"
       "3x,cat,neko,z\r",
       {"mac.csv:5: warning: row 4: entry number \"3x\" reads as entry 003"},
       Chain({{"001", "apple", "a\rb", "n", {}},
              {"002", "run", "hashiru", "v", {}},
              {"003", "cat", "neko", "z", {}}})},

      // Rows that vanish.
      {"OnlyAHeader",
       "one.csv",
       {"--header"},
       "1,apple,ringo,n\r",
       {"one.csv:1: warning: the list makes no entry from its 16 bytes: its "
        "only row was skipped as a header (--header)"},
       {}},
      {"OnlyEmptyRows",
       "empty.csv",
       {},
       ",,,\r\n\r\n",
       {"empty.csv:1: warning: the list makes no entry from its 7 bytes"},
       {}},
      {"HeaderThatIsAnEntry",
       "h.csv",
       {"--header"},
       "1,apple,ringo,n\n2,run,hashiru,v\n",
       {"h.csv:1: warning: row 1 is skipped as a header (--header), but its "
        "number cell \"1\" is an entry number: if the list has no header "
        "row, leave out --header"},
       Chain({{"002", "run", "hashiru", "v", {}}})},
      {"AutoNumberOverNumbers",
       "n.tsv",
       {"--auto-number"},
       "1\tapple\tringo\n2\trun\thashiru\nthree\tx\ty\n",
       {"n.tsv:1: warning: the first column holds numbers on 2 of 3 rows, "
        "read as text while the entries are numbered 1, 2, 3...; if they are "
        "entry numbers, leave out --auto-number"},
       Chain({{"001", "1", "apple", "ringo", {}},
              {"002", "2", "run", "hashiru", {}},
              {"003", "three", "x", "y", {}}})},
      // A quote meant as text opens a cell that swallows the next lines.
      {"StrayQuote",
       "fish.tsv",
       {"--auto-number"},
       "\"Fish\tsakana\nBird\ttori\nsay \"hi\"\tx\nCat\tneko\n",
       {"fish.tsv:1: warning: a quote opens a cell here and takes in lines "
        "2-3, up to a quote with text after it; a quote that is part of the "
        "text is written \"\" in a quoted cell"},
       Chain({{"001", "Fish\tsakana\nBird\ttori\nsay hi\"", "x", "", {}},
              {"002", "Cat", "neko", "", {}}})},
      {"QuotedCellOverLinesIsSound",
       "m.csv",
       {},
       "1,\"two\nlines\",b,c\n2,\"x\"\"\ny\",d,e\n",
       {},
       Chain({{"001", "two\nlines", "b", "c", {}},
              {"002", "x\"\ny", "d", "e", {}}})},
      // Cells past the columns in use: told once, padding not counted.
      {"TextPastTheColumns",
       "notes.csv",
       {},
       "1,a,b,c,,,\n2,d,e,f,note\n3,g,h,i\n,,,,only a note\n4,j,k,l,,x\n",
       {"notes.csv:2: warning: row 2 and 2 more rows have text after the 4 "
        "columns in use (number, word, answer, label), left out of the "
        "pages; --columns names what each column holds"},
       Chain({{"001", "a", "b", "c", {}},
              {"002", "d", "e", "f", {}},
              {"003", "g", "h", "i", {}},
              {"004", "j", "k", "l", {}}})},

      // Columns the user names: answers joined one to a line, empty ones
      // left out; without a number column the rows are numbered.
      {"ColumnsOfAJlptDeck",
       "jlpt.csv",
       {"--header", "--columns=word,answer,answer,-"},
       "word,reading,meaning,level\r\nsake,sa-ke,rice wine,N4\r\n"
       "yama,,mountain,N5\r\nkawa,ka-wa,,N5\r\n",
       {},
       Chain({{"001", "sake", "sa-ke<br>rice wine", "", {}},
              {"002", "yama", "mountain", "", {}},
              {"003", "kawa", "ka-wa", "", {}}})},
      {"ColumnsWithTheNumberInside",
       "n.csv",
       {"--columns=-,word,number,label"},
       "x,apple,7,n\ny,run,9\n",
       {},
       Chain({{"007", "apple", "", "n", {}}, {"009", "run", "", "", {}}})},

      // C1 controls show as U+FFFD, not as the Windows-1252 characters
      // HTML would make of them; a trail byte 0x80 (\x81\x80, "×") is
      // text.
      {"C1ControlsInUtf8",
       "c1.txt",
       {},
       "1/a\xC2\x85" "b/\xC2\x9F/n\n2/c/\xC3\xA9/n\n3/d/e\xC2\x80/n\n",
       {"c1.txt:1: warning: a control character (U+0080 to U+009F), shown "
        "as U+FFFD",
        "c1.txt:3: warning: a control character (U+0080 to U+009F), shown "
        "as U+FFFD"},
       Chain({{"001", "a&#65533;b", "&#65533;", "n\n", {}},
              {"002", "c", "&#233;", "n\n", {}},
              {"003", "d", "e&#65533;", "n\n", {}}})},
      {"ByteX80InShiftJis",
       "sj.txt",
       {},
       "1/a\x80" "b/\x81\x80/n\n",
       {"sj.txt:1: warning: a control character (the byte 0x80), shown as "
        "U+FFFD"},
       Chain({{"001", "a&#65533;b", "\x81\x80", "n\n", {}}})},
      {"ByteX80InAShiftJisCsv",
       "sj.csv",
       {},
       "1,x,y,z\n2,a\x80<b,\x81\x80,n\n",
       {"sj.csv:2: warning: a control character (the byte 0x80), shown as "
        "U+FFFD"},
       Chain({{"001", "x", "y", "z", {}},
              {"002", "a&#65533;&lt;b", "\x81\x80", "n", {}}})},
  };
}

// What a command-line run says of the shape it read a sheet in, where
// the options left a part of it untold; the site is the dialogue's all
// the same.
std::string ShapeLine(const Shape& s) {
  const std::string numbered = "; columns number, word, answer, label; "
                               "entries numbered by the first column";
  static const std::map<std::string, std::string> kShapes = {
      {"CsvByItsName",
       "CSV: header row (number, word, answer, label)" + numbered},
      {"TabByItsName",
       "TSV: no header row; columns word, answer, label; entries numbered "
       "1\u20132"},
      {"OldMacCsv", "CSV: header row (number, word, answer, label)" + numbered},
      {"OnlyAHeader", "CSV: header row (1, apple, ringo, n)" + numbered},
      {"OnlyEmptyRows",
       "CSV: no header row; columns word, answer, label; no entries"},
      {"HeaderThatIsAnEntry",
       "CSV: header row (1, apple, ringo, n)" + numbered},
      {"AutoNumberOverNumbers",
       "TSV: no header row; columns word, answer, label; entries numbered "
       "1\u20133"},
      {"StrayQuote",
       "TSV: no header row; columns word, answer, label; entries numbered "
       "1\u20132"},
      {"QuotedCellOverLinesIsSound", "CSV: no header row" + numbered},
      {"TextPastTheColumns", "CSV: no header row" + numbered},
      {"ColumnsWithTheNumberInside",
       "CSV: no header row; columns -, word, number, label; entries "
       "numbered by column 3"},
      {"ByteX80InAShiftJisCsv", "CSV: no header row" + numbered},
  };
  const auto shape = kShapes.find(s.name);
  if (shape == kShapes.end()) return "";
  return "tangocho: read '" + s.file + "' as " + shape->second + "\n";
}

class ListShapesTest : public testing::TestWithParam<Shape> {};

TEST_P(ListShapesTest, TellsWhatWentWrongAndMakesTheseEntries) {
  const Shape& s = GetParam();
  MemoryHost host;
  host.disk().AddFile(s.file, s.list);
  std::vector<std::string> args = s.options;
  args.insert(args.end(), {"--pages=classic", "-o", "site", s.file});
  InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0);
  const std::string shape = ShapeLine(s);
  ASSERT_TRUE(run.err.starts_with(shape)) << run.err;
  run.err.erase(0, shape.size());
  EXPECT_THAT(Lines(run.err), testing::ElementsAreArray(s.warnings));
  ExpectSite(host.disk().FilesIn("site"), SiteOf(s.entries));

  // The dialogue reads the typed name the same way.
  MemoryHost classic;
  classic.disk().AddFile("../" + s.file, s.list);
  classic.standard_input = "../" + s.file + "\n";
  InProcessRun dialogue = RunInProcess(classic, s.options);
  EXPECT_EQ(dialogue.exit_status, 0);
  EXPECT_EQ(dialogue.err, "");
  EXPECT_EQ(classic.disk().FilesIn(""), host.disk().FilesIn("site"));
}

INSTANTIATE_TEST_SUITE_P(Table, ListShapesTest, testing::ValuesIn(Shapes()),
                         [](const testing::TestParamInfo<Shape>& row) {
                           return row.param.name;
                         });

// --header goes with a csv or tsv list however its format is told: the
// dialogue weighs it once the name is typed, in the command line's words.
TEST(ListShapesUsageTest, CellOptionsWithASlashListAreAUsageError) {
  MemoryHost host;
  host.disk().AddFile("l.txt", "1/a/b/c\n");
  InProcessRun run = RunInProcess(host, {"--header", "l.txt"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.err,
            "tangocho: --header goes with --format=csv or --format=tsv\n"
            "Try 'tangocho --help' for more information.\n");

  MemoryHost classic;
  classic.disk().AddFile("l.txt", "1/a/b/c\n");
  classic.standard_input = "l.txt\n";
  run = RunInProcess(classic, {"--header"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.out, expected::BannerAndPrompt());
  EXPECT_EQ(run.err,
            "tangocho: --header goes with --format=csv or --format=tsv\n"
            "Try 'tangocho --help' for more information.\n");
  EXPECT_EQ(classic.disk().RegularFiles(),
            (tangocho_test::Site{{"l.txt", "1/a/b/c\n"}}));
}

}  // namespace
