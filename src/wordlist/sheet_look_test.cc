/*
 * Runs LookAtSheet over small lists held in memory and checks the row 1 cells, the row counts and
 * the starting line it reports. A table takes one kind of list through several encodings and ways
 * of telling the encoding, so the cells must come out as the same UTF-8. Two further tests cover a
 * cell over the length limit and a read that fails.
 */
#include "wordlist/sheet_look.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/byte_sources.h"

namespace tangocho {
namespace {

using tangocho_test::ChunkedSource;

// "単語" and "意味" in Shift_JIS, and "１２" (full-width digits).
constexpr std::string_view kWordSjis = "\x92\x50\x8C\xEA";
constexpr std::string_view kMeaningSjis = "\x88\xD3\x96\xA1";
constexpr std::string_view kTwelveSjis = "\x82\x50\x82\x51";

TEST(SheetLookTest, FirstRowAndNumberedRowsInEveryEncoding) {
  // Both later rows are numbered only once decoded: the full-width 12 is no number when its bytes
  // are taken as UTF-8, so a count of 2 shows that the Shift_JIS tally was used.
  const std::string sjis_list = std::string(kWordSjis) + "," +
                                std::string(kMeaningSjis) + "\r\n" +
                                std::string(kTwelveSjis) + ",a\r\n3,b\r\n";
  const struct {
    const char* what;
    std::string bytes;
    EncodingChoice choice;
    ListSyntax syntax;
    std::vector<std::string> first_row;
    uint32_t later_rows;
    uint32_t later_numbered;
    uint32_t first_row_line;
  } kCases[] = {
      {"Excel's CSV UTF-8: a mark, CR LF",
       "\xEF\xBB\xBFword,meaning,\r\n1,a\r\nx,b\r\n",
       {}, ListSyntax::kCsv, {"word", "meaning"}, 2, 1, 1},
      {"unmarked UTF-8, full-width numbers, blank lines first",
       "\n\n単語,意味\n１２,a\n\n,b\n",
       {}, ListSyntax::kCsv, {"単語", "意味"}, 2, 1, 3},
      {"Shift_JIS, told from its bytes", sjis_list,
       {}, ListSyntax::kCsv, {"単語", "意味"}, 2, 2, 1},
      {"Shift_JIS, named", sjis_list,
       {ListEncoding::kShiftJis}, ListSyntax::kCsv, {"単語", "意味"}, 2, 2, 1},
      {"Excel's Unicode Text: UTF-16LE TSV with a mark",
       std::string("\xFF\xFEw\0o\0r\0d\0\t\0a\0\r\0\n\0" "7\0\t\0x\0", 24),
       {}, ListSyntax::kTsv, {"word", "a"}, 1, 1, 1},
      {"a Ctrl-Z ends the rows", "w,a\n1,b\n\x1A" "2,c\n",
       {}, ListSyntax::kCsv, {"w", "a"}, 1, 1, 1},
      {"no rows at all", "", {}, ListSyntax::kCsv, {}, 0, 0, 1},
  };
  for (const auto& c : kCases) {
    // Chunks of one byte split marks, characters and CR LF pairs between reads; the large chunk
    // holds a whole list. Both must give the same look.
    for (size_t chunk : {size_t{1}, size_t{1} << 16}) {
      ChunkedSource source(c.bytes, chunk);
      const SheetLook look = LookAtSheet(source, c.choice, c.syntax);
      EXPECT_TRUE(look.read_whole) << c.what;
      EXPECT_EQ(look.rows.first_row, c.first_row) << c.what;
      EXPECT_EQ(look.rows.later_rows, c.later_rows) << c.what;
      EXPECT_EQ(look.rows.later_numbered, c.later_numbered) << c.what;
      EXPECT_EQ(look.first_row_line, c.first_row_line) << c.what;
    }
  }
}

TEST(SheetLookTest, ALongCellIsKeptCutAndIsNoNumber) {
  // All digits, but one byte over the limit, so the row counts as a later row and its cell is
  // never tested as a number.
  const std::string digits(kLongestCellLooked + 1, '7');
  // The first cell has 258 bytes. The cut at 256 leaves "ab" and 254 x's, and marking the cut
  // takes one more x, hence the 253 expected below.
  const std::string list = "ab" + std::string(kLongestCellLooked, 'x') +
                           ",answer\n" + digits + ",b\n";
  ChunkedSource source(list, 4096);
  const SheetLook look = LookAtSheet(source, {}, ListSyntax::kCsv);
  ASSERT_EQ(look.rows.first_row.size(), 2u);
  EXPECT_EQ(look.rows.first_row[0],
            "ab" + std::string(kLongestCellLooked - 3, 'x') + "\u2026");
  EXPECT_EQ(look.rows.later_numbered, 0u);
}

TEST(SheetLookTest, AFailedReadIsNoLook) {
  // An error on the source gives a default SheetLook, not a shape drawn from the rows already
  // read.
  ChunkedSource source("word,meaning\n1,a\n", 5, EIO);
  EXPECT_FALSE(LookAtSheet(source, {}, ListSyntax::kCsv).read_whole);
}

}  // namespace
}  // namespace tangocho
