// Teachers' sheets saved as they are and given with no option: the shape
// each is read in (header row, columns, numbering), the line that says
// it, the warnings, and for some the pages' bytes. Each option that tells
// a part of the shape leaves the rest to the rows. The dialogue never
// reads a shape from the rows; its own tests hold its bytes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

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

struct Sheet {
  std::string name;
  std::string file;
  std::vector<std::string> options;  // before the list
  std::string list;
  std::vector<std::string> err;  // standard error, line by line
  // The classic site's pages, where the case holds them byte for byte.
  std::optional<std::vector<Pages>> entries = std::nullopt;
};

void PrintTo(const Sheet& s, std::ostream* out) { *out << s.name; }

const std::string kSheetsExport =  // Google Sheets: no mark, CR LF
    "word,meaning,part of speech\r\napple,ringo,n\r\nrun,hashiru,v\r\n";

std::vector<Sheet> Sheets() {
  const auto apple_run = Chain({{"001", "apple", "ringo", "n", {}},
                                {"002", "run", "hashiru", "v", {}}});
  return {
      {"SheetsWithAHeader",
       "unit5.csv",
       {},
       kSheetsExport,
       {"tangocho: read 'unit5.csv' as CSV: header row (word, meaning, part "
        "of speech); columns word, answer, label; entries numbered 1\u20132"},
       apple_run},
      // As -f csv read it before: the first column numbers the entries.
      {"LibreOfficeNumbersWithoutAHeader",
       "unit5.csv",
       {},
       "1,apple,ringo,n\n2,run,hashiru,v\n",
       {"tangocho: read 'unit5.csv' as CSV: no header row; columns number, "
        "word, answer, label; entries numbered by the first column"},
       apple_run},
      // 9 of 10 later rows numbered is enough; 8 of 10 is not.
      {"NinetyPercentNumbered",
       "n.csv",
       {},
       "1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g\n8,h\n9,i\n10,j\nx,k\n",
       {"tangocho: read 'n.csv' as CSV: no header row; columns number, "
        "word, answer, label; entries numbered by the first column",
        "n.csv:11: warning: row 11: the number cell \"x\" is not a number: "
        "written as entry 000"}},
      {"EightyPercentNumbered",
       "n.csv",
       {},
       "1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g\n8,h\n9,i\nx,j\ny,k\n",
       {"tangocho: read 'n.csv' as CSV: no header row; columns word, "
        "answer, label; entries numbered 1\u201311",
        "n.csv:1: warning: the first column holds numbers on 9 of 11 rows, "
        "read as text while the entries are numbered 1, 2, 3...; if they "
        "are entry numbers, name that column number in --columns"}},
      // Excel's CSV UTF-8 with a number column and language names.
      {"ExcelNumberedWithLanguageNames",
       "u.csv",
       {},
       "\xEF\xBB\xBFNo.,English,Japanese\r\n7,apple,ringo\r\n8,run,"
       "hashiru\r\n",
       {"tangocho: read 'u.csv' as CSV: header row (No., English, "
        "Japanese); columns number, word, answer; entries numbered by the "
        "first column"},
       Chain({{"007", "apple", "ringo", "", {}},
              {"008", "run", "hashiru", "", {}}})},
      {"JapaneseHeader",
       "u.csv",
       {},
       "単語,意味,品詞\nneko,cat,n\n",
       {"tangocho: read 'u.csv' as CSV: header row (単語, 意味, 品詞); "
        "columns word, answer, label; entries numbered 1\u20131"},
       Chain({{"001", "neko", "cat", "n", {}}})},
      // Numbers typed in Japanese input mode number the entries as
      // written: １２, 　１３　 with ideographic blanks, －１.
      {"FullWidthNumbers",
       "z.csv",
       {},
       "番号,単語,意味\n１２,neko,cat\n　１３　,inu,dog\n－１,tori,bird\n",
       {"tangocho: read 'z.csv' as CSV: header row (番号, 単語, 意味); "
        "columns number, word, answer; entries numbered by the first "
        "column"},
       Chain({{"012", "neko", "cat", "", {}},
              {"013", "inu", "dog", "", {}},
              {"-01", "tori", "bird", "", {}}})},
      // The same in Shift_JIS: １２ and １３ are 82 50 82 51 and 82 50 82 52.
      {"FullWidthNumbersInShiftJis",
       "z.tsv",
       {},
       "No.\tword\tmeaning\r\n\x82\x50\x82\x51\tneko\tcat\r\n"
       "\x82\x50\x82\x52\tinu\tdog\r\n",
       {"tangocho: read 'z.tsv' as TSV: header row (No., word, meaning); "
        "columns number, word, answer; entries numbered by the first "
        "column"},
       Chain({{"012", "neko", "cat", "", {}},
              {"013", "inu", "dog", "", {}}})},
      // Named columns in any order; unknown and left-out ones are named.
      {"NamesPlaceTheColumns",
       "u.tsv",
       {},
       "Level\tExample\tReading\tTerm\tColour\ncore\tsay it\tneko\tcat\tred\n",
       {"tangocho: read 'u.tsv' as TSV: header row (Level, Example, "
        "Reading, Term, Colour); columns label, -, answer, word, -; left "
        "out: Example, Colour; entries numbered 1\u20131"},
       Chain({{"001", "cat", "neko", "core", {}}})},
      // Names it does not know make no header: the row is an entry.
      {"UnknownNamesAreAnEntry",
       "u.csv",
       {},
       "Spalte1,Spalte2\nHund,dog\n",
       {"tangocho: read 'u.csv' as CSV: no header row; columns word, "
        "answer, label; entries numbered 1\u20132"},
       Chain({{"001", "Spalte1", "Spalte2", "", {}},
              {"002", "Hund", "dog", "", {}}})},
      // A first row that is a real word but names two columns is read as
      // a header, and the line shows it; --no-header keeps it.
      {"RealWordReadAsAHeader",
       "w.csv",
       {},
       "word,単語,名詞\napple,ringo,n\nrun,hashiru,v\n",
       {"tangocho: read 'w.csv' as CSV: header row (word, 単語, 名詞); "
        "columns word, answer, label; entries numbered 1\u20132"},
       apple_run},
      {"NoHeaderKeepsTheRealWord",
       "w.csv",
       {"--no-header"},
       "word,単語,名詞\napple,ringo,n\n",
       {"tangocho: read 'w.csv' as CSV: no header row; columns word, "
        "answer, label; entries numbered 1\u20132"}},
      // A numbered row 1 is an entry, even one that names columns.
      {"NumberedRowThatNamesColumns",
       "n.csv",
       {},
       "1,word,meaning\n2,run,hashiru\n",
       {"tangocho: read 'n.csv' as CSV: no header row; columns number, "
        "word, answer, label; entries numbered by the first column",
        "n.csv:1: warning: row 1 names columns (\"word\", \"meaning\") but "
        "is read as an entry; if it is a header, use --header"},
       Chain({{"001", "word", "meaning", "", {}},
              {"002", "run", "hashiru", "", {}}})},
      // Each option tells its part; the rest is read from the rows.
      {"HeaderTold",
       "u.csv",
       {"--header"},
       "Spalte1,Spalte2\nHund,dog\n",
       {"tangocho: read 'u.csv' as CSV: header row (Spalte1, Spalte2); "
        "columns word, answer, label; entries numbered 1\u20131"}},
      {"AutoNumberTold",
       "unit5.csv",
       {"--auto-number"},
       kSheetsExport,
       {"tangocho: read 'unit5.csv' as CSV: header row (word, meaning, part "
        "of speech); columns word, answer, label; entries numbered 1\u20132"},
       apple_run},
      {"ColumnsTold",
       "unit5.csv",
       {"--columns=-,word,answer"},
       kSheetsExport,
       {"tangocho: read 'unit5.csv' as CSV: header row (word, meaning, part "
        "of speech); columns -, word, answer; entries numbered 1\u20132"},
       Chain({{"001", "ringo", "n", "", {}}, {"002", "hashiru", "v", "", {}}})},
      {"EverythingToldSaysNothing",
       "unit5.csv",
       {"--no-header", "--auto-number"},
       "apple,ringo,n\n",
       {},
       Chain({{"001", "apple", "ringo", "n", {}}})},
  };
}

class SheetShapesTest : public testing::TestWithParam<Sheet> {};

TEST_P(SheetShapesTest, SaysTheShapeItReadAndMakesThoseEntries) {
  const Sheet& s = GetParam();
  MemoryHost host;
  host.disk().AddFile(s.file, s.list);
  std::vector<std::string> args = s.options;
  args.insert(args.end(), {"--pages=classic", "-o", "site", s.file});
  const InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_THAT(Lines(run.err), testing::ElementsAreArray(s.err));
  if (s.entries) ExpectSite(host.disk().FilesIn("site"), SiteOf(*s.entries));

  // --check says the same, and -q says only the warnings.
  MemoryHost checked;
  checked.disk().AddFile(s.file, s.list);
  args = s.options;
  args.insert(args.end(), {"--check", s.file});
  EXPECT_EQ(RunInProcess(checked, args).err, run.err);
  args.insert(args.begin(), "-q");
  std::vector<std::string> warnings = s.err;
  std::erase_if(warnings, [](const std::string& line) {
    return line.starts_with("tangocho: read ");
  });
  EXPECT_THAT(Lines(RunInProcess(checked, args).err),
              testing::ElementsAreArray(warnings));
}

INSTANTIATE_TEST_SUITE_P(Table, SheetShapesTest, testing::ValuesIn(Sheets()),
                         [](const testing::TestParamInfo<Sheet>& row) {
                           return row.param.name;
                         });

// A list dropped onto the Windows program reads its shape as the command
// line does: Excel's CSV UTF-8 export of 40 words makes 40 entries, with
// no warning.
TEST(SheetShapesDropTest, ADroppedExcelSheetReadsItsShape) {
  std::string list = "\xEF\xBB\xBFword,meaning,part of speech\r\n";
  for (int i = 1; i <= 40; ++i) {
    list += "word" + std::to_string(i) + ",言葉 " + std::to_string(i) +
            ",名詞\r\n";
  }
  MemoryHost host;
  host.own_console_window = true;
  host.disk().AddFile("lists/unit5.csv", list);
  const InProcessRun run = RunInProcess(host, {"lists/unit5.csv"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err,
            "tangocho: read 'lists/unit5.csv' as CSV: header row (word, "
            "meaning, part of speech); columns word, answer, label; entries "
            "numbered 1\u201340\n");
  EXPECT_TRUE(run.out.starts_with("40 entries, 62 files in 'lists/unit5'"))
      << run.out;
}

// The line goes to standard error, the summary to standard output, and
// -q silences the line.
TEST(SheetShapesProgramTest, TheLineIsOnStandardErrorAndQuietDropsIt) {
  MemoryHost host;
  host.disk().AddFile("unit5.csv", kSheetsExport);
  std::vector<std::string> args = {"-o", "site", "unit5.csv"};
  InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err,
            "tangocho: read 'unit5.csv' as CSV: header row (word, meaning, "
            "part of speech); columns word, answer, label; entries numbered "
            "1\u20132\n");
  EXPECT_EQ(run.out, "2 entries, 24 files in 'site', 0 unchanged\n");

  args.insert(args.begin(), "-q");
  run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
}

}  // namespace
