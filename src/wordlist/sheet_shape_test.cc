/*
 * Checks how a sheet's layout is worked out, from single cells up to whole rows. The first two
 * tests take one cell at a time: which column name it is, if it is one, and whether it is a whole
 * number. The last test gives DecideSheetShape a first row, two counts and what the caller told,
 * then hands the resulting shape to DescribeSheetShape, so a wrong decision can fail both the
 * shape checks and the text check. Each test runs over a table, and a new case is a new row.
 */
#include "wordlist/sheet_shape.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

// The whole cell has to match once case, width and outer blanks are evened out: "words" is no name
// although it begins with "word". The full-width row also has full-width blanks between its words.
// kLeftOut is a name that is recognised but gives no used column, which is distinct from kNone, no
// name at all.
TEST(SheetShapeTest, ColumnNamesWhateverTheirCaseWidthAndBlanks) {
  const struct {
    std::string_view cell;
    ColumnName name;
  } kCases[] = {
      {"word", ColumnName::kWord},
      {"Word", ColumnName::kWord},
      {"ＷＯＲＤ", ColumnName::kWord},
      {" 単語 ", ColumnName::kWord},
      {"Part of Speech", ColumnName::kLabel},
      {"ｐａｒｔ　ｏｆ　ｓｐｅｅｃｈ", ColumnName::kLabel},
      {"No.", ColumnName::kNumber},
      {"#", ColumnName::kNumber},
      {"番号", ColumnName::kNumber},
      {"meaning", ColumnName::kAnswer},
      {"和訳", ColumnName::kAnswer},
      {"よみ", ColumnName::kAnswer},
      {"日本語", ColumnName::kLanguage},
      {"English", ColumnName::kLanguage},
      {"例文", ColumnName::kLeftOut},
      {"Notes", ColumnName::kLeftOut},
      {"apple", ColumnName::kNone},
      {"", ColumnName::kNone},
      {"words", ColumnName::kNone},
  };
  for (const auto& c : kCases) EXPECT_EQ(NameOfColumn(c.cell), c.name) << c.cell;
}

TEST(SheetShapeTest, WholeNumbersInAnyWidth) {
  // A sign may be half or full width, and leading zeros and outer blanks do no harm.
  for (std::string_view yes : {"1", " 12 ", "-5", "＋７", "１２", "0012"}) {
    EXPECT_TRUE(IsWholeNumber(yes)) << yes;
  }
  // A number at the front is not enough ("12a"), a sign needs a digit after it, and a blank inside
  // is not dropped as outer ones are.
  for (std::string_view no : {"", "-", "1.5", "12a", "#1", "一", "1 2"}) {
    EXPECT_FALSE(IsWholeNumber(no)) << no;
  }
}

// `later` counts the rows after the first, and `numbered` those of them that start with a number:
// 40 entries without a header are the first row and 39 later ones.
SheetRows Rows(std::vector<std::string> first, uint32_t later,
               uint32_t numbered) {
  // Filled by position: both counts have the same type, so swapping them would still compile.
  return {std::move(first), later, numbered};
}

// The layout by place, expected at its full length even where the first row has only three cells.
const std::vector<Column> kNumbered = {Column::kNumber, Column::kWord,
                                       Column::kAnswer, Column::kLabel};
const std::vector<Column> kByRow = {Column::kWord, Column::kAnswer,
                                    Column::kLabel};
// Expected both for a name that is left out ("example") and for an unknown one ("mine"); the
// description shows either as "-".
constexpr Column kSkip = Column::kSkipped;

// The share of numbered rows decides the first column: 37 of 40 is 92.5 % and makes it a number,
// 35 of 40 is 87.5 % and leaves it a word.
TEST(SheetShapeTest, TheShapeAsTheRowsSayIt) {
  const struct {
    const char* what;
    SheetRows rows;
    // Empty braces tell nothing, so the rows alone decide; a case names just the option it sets.
    ShapeTold told;
    bool header;
    std::vector<Column> columns;
    std::string described;  // for 40 entries
    // Expected true only where a first row with column names is still taken as an entry because it
    // is numbered like the rest; with --no-header it stays false.
    bool looks_like_a_header = false;
  } kCases[] = {
      {"a Sheets export: header, no numbers",
       Rows({"word", "meaning", "part of speech"}, 40, 0), {}, true, kByRow,
       "header row (word, meaning, part of speech); columns word, answer, "
       "label; entries numbered 1\u201340"},
      {"numbered rows without a header, as -f csv reads them",
       Rows({"1", "apple", "りんご", "名詞"}, 39, 39), {}, false, kNumbered,
       "no header row; columns number, word, answer, label; entries "
       "numbered by the first column"},
      {"numbered rows under a header",
       Rows({"番号", "単語", "意味", "品詞"}, 40, 40), {}, true, kNumbered,
       "header row (番号, 単語, 意味, 品詞); columns number, word, answer, "
       "label; entries numbered by the first column"},
      {"a header of unknown names over numbered rows",
       Rows({"ID#", "英単語帳", "訳語"}, 40, 37), {}, true, kNumbered,
       "header row (ID#, 英単語帳, 訳語); columns number, word, answer, "
       "label; entries numbered by the first column"},
      {"a header with names left out and unknown",
       Rows({"word", "example", "meaning", "mine"}, 40, 0), {}, true,
       {Column::kWord, kSkip, Column::kAnswer, kSkip},
       "header row (word, example, meaning, mine); columns word, -, answer, "
       "-; left out: example, mine; entries numbered 1\u201340"},
      {"languages: the first the word, the second the answer",
       Rows({"japanese", "english"}, 40, 0), {}, true,
       {Column::kWord, Column::kAnswer},
       "header row (japanese, english); columns word, answer; entries "
       "numbered 1\u201340"},
      {"a JLPT deck: reading and meaning make the answer",
       Rows({"word", "reading", "meaning", "level"}, 40, 0), {}, true,
       {Column::kWord, Column::kAnswer, Column::kAnswer, Column::kLabel},
       "header row (word, reading, meaning, level); columns word, answer, "
       "answer, label; entries numbered 1\u201340"},
      // A first row that is a real word whose cells happen to be column
      // names ("word" and "単語"): two names make a header, which the line
      // says, and since they give no answer column the columns go by their
      // places.
      {"a first row that is a word named like columns",
       Rows({"word", "単語", "名詞"}, 40, 0), {}, true, kByRow,
       "header row (word, 単語, 名詞); columns word, answer, label; entries "
       "numbered 1\u201340"},
      {"numbered rows whose first is named like a header",
       Rows({"1", "word", "meaning"}, 40, 40), {}, false, kNumbered,
       "no header row; columns number, word, answer, label; entries "
       "numbered by the first column",
       true},
      {"one name is no header", Rows({"apple", "意味", "名詞"}, 40, 0), {},
       false, kByRow,
       "no header row; columns word, answer, label; entries numbered "
       "1\u201340"},
      {"a number column, under 90 % numbered, is a word",
       Rows({"1", "a", "b"}, 40, 35), {}, false, kByRow,
       "no header row; columns word, answer, label; entries numbered "
       "1\u201340"},
      {"--header with numbers guesses the columns",
       Rows({"1", "apple", "りんご"}, 40, 40), {.header = true}, true,
       kNumbered,
       "header row (1, apple, りんご); columns number, word, answer, label; "
       "entries numbered by the first column"},
      {"--no-header over a header says nothing of it",
       Rows({"word", "meaning"}, 40, 0), {.header = false}, false, kByRow,
       "no header row; columns word, answer, label; entries numbered "
       "1\u201340"},
      {"--auto-number over numbers: the header is guessed by names",
       Rows({"No.", "word", "meaning"}, 40, 40), {.auto_number = true}, true,
       kByRow,
       "header row (No., word, meaning); columns word, answer, label; "
       "entries numbered 1\u201340"},
      {"--columns with the number inside: its cell tells the header",
       Rows({"word", "meaning", "no"}, 40, 0),
       {.columns = std::vector<Column>{Column::kWord, Column::kAnswer,
                                       Column::kNumber}},
       true, {Column::kWord, Column::kAnswer, Column::kNumber},
       "header row (word, meaning, no); columns word, answer, number; "
       "entries numbered by column 3"},
  };
  for (const auto& c : kCases) {
    // Names the case in every failure below, as the checks themselves do not.
    SCOPED_TRACE(c.what);
    const SheetShape shape = DecideSheetShape(c.rows, c.told);
    EXPECT_EQ(shape.header, c.header);
    EXPECT_EQ(shape.columns, c.columns);
    // The count is 40 in every case, whatever the rows hold.
    EXPECT_EQ(DescribeSheetShape(shape, c.rows, 40), c.described);
    EXPECT_EQ(shape.first_row_looks_like_a_header, c.looks_like_a_header);
  }
}

}  // namespace
}  // namespace tangocho
