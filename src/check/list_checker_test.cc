// The list checker over lists read from memory by the entry reader, as
// the page pass reads them: what each shape of list is told, and what is
// not told again because it follows from something told already. The
// texts of each kind through the real executable are in
// tests/list_warnings_test.cc.
#include "check/list_checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "wordlist/entry_reader.h"
#include "wordlist/list_format.h"

namespace tangocho {
namespace {

using ::testing::ElementsAreArray;

// Feeds the checker and keeps the entries' numbers, as the page pass does.
class Pass : public EntrySink {
 public:
  explicit Pass(ListChecker& checker) : checker_(checker) {}
  void OnEntry(const ListEntry& entry) override {
    numbers.push_back(entry.fields.number);
    checker_.OnEntry(entry);
  }
  NumberList numbers;

 private:
  ListChecker& checker_;
};

struct Checked {
  std::vector<std::string> shown;  // "LINE: text", in the order told
  size_t count = 0;
};

Checked Check(const std::string& list, const ListFormat& format = {},
              ListEncoding encoding = ListEncoding::kShiftJis,
              bool next_walk = true) {
  ListChecker checker(encoding);
  EntryReader reader(encoding, format);
  Pass pass(checker);
  checker.OnRawBytes(list);
  reader.Feed(list, pass);
  reader.Finish(pass);
  const bool bytes_after_ctrl_z =
      reader.ctrl_z() && reader.ctrl_z()->bytes_after;
  ListWarnings warnings = checker.Finish(
      {reader, bytes_after_ctrl_z, pass.numbers, pass.numbers, next_walk});
  Checked checked;
  for (const WarningGroup& group : warnings.groups) {
    for (const ListWarning& warning : group.shown) {
      checked.shown.push_back(std::to_string(warning.line) + ": " +
                              warning.text);
    }
  }
  checked.count = warnings.count();
  return checked;
}

ListFormat Csv(std::optional<std::vector<Column>> columns = std::nullopt) {
  ListFormat format;
  format.syntax = ListSyntax::kCsv;
  format.columns = std::move(columns);
  return format;
}

struct Case {
  const char* name;
  std::string list;
  std::vector<std::string> told;
  ListFormat format = {};
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string kNoNumber =
    "no entry number (a blank line): written as entry 000";
const std::string kNoLabels =
    "no line has a label (a fourth field), so every page shows \"(null)\" "
    "in its place";

std::string Unreached(const std::string& numbers) {
  return numbers +
         " never reached by NEXT from the first entry, only from the index";
}

const Case kCases[] = {
    {"CleanList", "1/a/b/c\n2/d/e/f\n3/g/h/i", {}},
    // A blank line is told once: not also as a second 000, nor as a line
    // with missing fields. The last 000 has no NEXT, which leaves 002
    // unreached.
    {"BlankLinesAreToldOnce",
     "1/a/b/c\n\n2/d/e/f\n\n",
     {"2: " + kNoNumber, "4: " + kNoNumber, "3: " + Unreached("entry 002 is")}},
    {"OnlySlashesAtTheEnd", "1/a/b/c\n///",
     {"2: no entry number (the line is blank or holds only slashes): "
      "written as entry 000"}},
    // The pieces after the first are told by the cut alone (no number,
    // no fields); the first piece lost its label to the cut, also told.
    {"CutLineIsToldByTheCutAlone",
     "1/a/b/c\n2/w/" + std::string(600, 'x') + "/l\n3/d/e/f\n",
     {"2: a line of 607 bytes is cut into 3 entries, numbered 002, 000 and "
      "000 (a line holds 255 bytes at most)"}},
    {"CutLineAtTheListsEnd", "1/a/b/c\n2/w/" + std::string(300, 'x'),
     {"2: a line of 304 bytes is cut into 2 entries, numbered 002 and 000 "
      "(a line holds 255 bytes at most)"}},
    {"NulLineIsNotAlsoMissingFields", std::string("1/a/b/c\n2/d\0/e/f\n", 17),
     {"2: a NUL byte cuts this line: the text after it is dropped"}},
    // 1, 5, 2, 5: the last 5 has no NEXT, so 2 is reached from the index
    // only; the first 5's pages are replaced.
    {"DuplicateLeavesAnEntryUnreached",
     "1/a/b/c\n5/d/e/f\n2/g/h/i\n5/j/k/l\n",
     {"4: entry 005 again: its pages replace those of line 2",
      "3: " + Unreached("entry 002 is")}},
    {"UnreachedRunsAreRanges",
     "1/a/b/c\n2/d/e/f\n3/g/h/i\n4/j/k/l\n1/m/n/o\n",
     {"5: entry 001 again: its pages replace those of line 1",
      "2: " + Unreached("entries 002-004 (3) are")}},
    {"MissingFieldsNameTheFirstFiveLines",
     "1/a\n2/b\n3/c\n4/d\n5/e\n6/f\n7/g/h/i\n",
     {"1: 6 lines have fewer than four fields, shown as \"(null)\" on the "
      "pages: lines 1, 2, 3, 4, 5 and 1 more"}},
    {"NoLabelsAtAllIsOneWarningAndAWordMissingAnother",
     "1/a/b\n2/c\n3/d/e\n",
     {"1: " + kNoLabels,
      "2: 1 line has fewer than four fields, shown as \"(null)\" on the "
      "pages: line 2"}},
    {"CtrlZWithBytesAfterIt", "1/a/b/c\n2/d/e/f\x1A" "3/g/h/i\n",
     {"2: a Ctrl-Z byte (0x1A) ends the list here: nothing after it is read"}},
    {"CtrlZAtTheEndIsNothing", "1/a/b/c\n\x1A", {}},
    // Read as bytes with a NUL in every other place: only that is told.
    {"LooksLikeUtf16HidesTheRest",
     std::string("1\0/\0a\0/\0b\0\n\0\n\0\n\0", 16),
     {"1: the list looks like UTF-16 without a byte order mark (a NUL byte "
      "in every other place) but was read as Shift_JIS; name its encoding "
      "with --encoding=utf-16le"}},
    {"CsvRowWithoutANumber", "1,a,b,c\nx,d,e,f\n2,g,h,i\n",
     {"2: row 2: the number cell \"x\" is not a number: written as entry "
      "000"},
     Csv()},
    // Full-width digits are a cell's number: １ (82 50) stands alone and
    // ２ｘ (82 51 82 98) reads as 2 with more after it.
    {"CsvFullWidthNumbers", "\x82\x50,a,b,c\n\x82\x51\x82\x98,d,e,f\n",
     {"2: row 2: entry number \"２ｘ\" reads as entry 002"},
     Csv()},
    {"CsvFullWidthNumberInAHeader", "\x82\x50,a,b,c\n2,d,e,f\n",
     {"1: row 1 is skipped as a header (--header), but its number cell "
      "\"１\" is an entry number: if the list has no header row, leave out "
      "--header"},
     ListFormat{.syntax = ListSyntax::kCsv, .header = true}},
    {"CsvFullWidthNumbersReadAsWords", "\x82\x50,a\n\x82\x51,b\n",
     {"1: the first column holds numbers on 2 of 2 rows, read as text while "
      "the entries are numbered 1, 2, 3...; if they are entry numbers, "
      "leave out --auto-number"},
     ListFormat{.syntax = ListSyntax::kCsv, .auto_number = true}},
    // Cells are text, never "(null)": short rows are no missing fields.
    {"CsvShortRowsAreFine", "1,a\n2,b,c\n", {}, Csv()},
    // The number column --columns names is the one the warning names.
    {"CsvWithoutNumbersInANamedNumberColumn", "a,b,c,x,y\nd,e,f,z,y\n",
     {"1: no row has a number in its number column (the 4th), so every "
      "entry is 000; for a list without numbers leave number out of "
      "--columns"},
     Csv({{Column::kWord, Column::kAnswer, Column::kLabel, Column::kNumber,
           Column::kSkipped}})},
    {"CsvWithoutNumbersInTheFirstColumn", "a,b,c\nd,e,f\n",
     {"1: no row has a number in its first cell, so every entry is 000; for "
      "a list without numbers use --auto-number"},
     Csv()},
    // A wide sheet's columns are named up to a point.
    {"CsvTextPastManyColumns", "1,a,b,c,d,e,f,g,h,i,j\n",
     {"1: row 1 has text after the 10 columns in use (number, word, answer, "
      "label, -, -, -, -, \u2026), left out of the pages; --columns names "
      "what each column holds"},
     Csv({{Column::kNumber, Column::kWord, Column::kAnswer, Column::kLabel,
           Column::kSkipped, Column::kSkipped, Column::kSkipped,
           Column::kSkipped, Column::kSkipped, Column::kSkipped}})},
    {"CsvDuplicatesAreNamedByRow", "1,a,b,c\n\n2,d,e,f\n1,g,h,i\n",
     {"4: row 4: entry 001 again: its pages replace those of row 1",
      "3: row 3: " + Unreached("entry 002 is")},
     Csv()},
};

class ListCheckerTest : public ::testing::TestWithParam<Case> {};

TEST_P(ListCheckerTest, TellsEachThingOnce) {
  const Case& c = GetParam();
  Checked checked = Check(c.list, c.format);
  EXPECT_THAT(checked.shown, ElementsAreArray(c.told));
  EXPECT_EQ(checked.count, c.told.size());
}

INSTANTIATE_TEST_SUITE_P(Table, ListCheckerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

TEST(ListCheckerTest, TenOfAKindAreShownAndTheRestCounted) {
  std::string list = "1/a/b/c\n";
  for (int i = 0; i < 25; ++i) list += "\n";
  Checked checked = Check(list);
  ASSERT_EQ(checked.shown.size(), 10u);
  EXPECT_EQ(checked.shown.front(), "2: " + kNoNumber);
  EXPECT_EQ(checked.shown.back(), "11: " + kNoNumber);
  EXPECT_EQ(checked.count, 25u);
}

TEST(ListCheckerTest, PagesWithoutTheNextWalkTellNoUnreachedEntries) {
  const std::string list = "1/a/b/c\n5/d/e/f\n2/g/h/i\n5/j/k/l\n";
  Checked checked = Check(list, {}, ListEncoding::kShiftJis, false);
  EXPECT_THAT(checked.shown,
              ElementsAreArray({"4: entry 005 again: its pages replace "
                                "those of line 2"}));
}

TEST(ListCheckerTest, MalformedUnicodeAfterACtrlZIsNotTold) {
  Checked checked = Check("1/\xFF/b/c\n2/d/e/f\x1A\n3/\xFF/b/c\n", {},
                          ListEncoding::kUtf8);
  EXPECT_THAT(checked.shown,
              ElementsAreArray({"1: malformed UTF-8, shown as U+FFFD",
                                "2: a Ctrl-Z byte (0x1A) ends the list here: "
                                "nothing after it is read"}));
}

}  // namespace
}  // namespace tangocho
