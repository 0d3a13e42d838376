#include "wordlist/delimited_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tangocho {
namespace {

// A delivered row, copied out of the reader's views.
struct Row {
  std::vector<std::string> cells;
  uint32_t line = 0;
  uint32_t row = 0;
  uint32_t quote_line = 0;  // where the quote opened; 0 unless unclosed

  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "line " << row.line << " row " << row.row;
  if (row.quote_line != 0) *out << " unclosed from " << row.quote_line;
  *out << " " << testing::PrintToString(row.cells);
}

using Rows = std::vector<Row>;

struct Result {
  Rows rows;
  bool ctrl_z = false;

  bool operator==(const Result&) const = default;
};

void PrintTo(const Result& result, std::ostream* out) {
  *out << testing::PrintToString(result.rows)
       << (result.ctrl_z ? " ended at Ctrl-Z" : "");
}

// Feeds `chunks` in turn and then ends the input, copying every row the
// moment it is delivered (its views last only until the next one).
Result ReadChunks(char separator, const std::vector<std::string_view>& chunks,
                  size_t max_cells = DelimitedRowReader::kAllCells) {
  DelimitedRowReader reader(separator, max_cells);
  Result result;
  auto keep = [&result](const DelimitedRow& row) {
    Row copy{{row.cells.begin(), row.cells.end()}, row.line, row.row, 0};
    if (row.quote_unclosed) {
      EXPECT_NE(row.quote_line, 0u);
      copy.quote_line = row.quote_line;
    } else {
      EXPECT_EQ(row.quote_line, 0u);
    }
    result.rows.push_back(std::move(copy));
  };
  for (std::string_view chunk : chunks) reader.Feed(chunk, keep);
  reader.Finish(keep);
  reader.Finish(keep);  // a second end delivers nothing more
  result.ctrl_z = reader.ended_at_ctrl_z();
  return result;
}

// Reads `bytes` whole, then checks that the same rows come out fed one
// byte at a time and split at every one or two points (empty chunks
// included), so no state is lost between chunks.
Result ReadEverySplit(char separator, std::string_view bytes,
                      size_t max_cells = DelimitedRowReader::kAllCells) {
  Result whole = ReadChunks(separator, {bytes}, max_cells);
  std::vector<std::string_view> bytewise;
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytewise.push_back(bytes.substr(i, 1));
  }
  EXPECT_EQ(ReadChunks(separator, bytewise, max_cells), whole)
      << "fed a byte at a time";
  for (size_t i = 0; i <= bytes.size(); ++i) {
    for (size_t j = i; j <= bytes.size(); ++j) {
      const std::vector<std::string_view> chunks = {
          bytes.substr(0, i), bytes.substr(i, j - i), bytes.substr(j)};
      EXPECT_EQ(ReadChunks(separator, chunks, max_cells), whole)
          << "split at " << i << " and " << j;
    }
  }
  return whole;
}

struct Case {
  std::string bytes;
  Rows rows;
  bool ctrl_z = false;
};

void CheckCases(char separator, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("bytes: " + testing::PrintToString(c.bytes));
    EXPECT_EQ(ReadEverySplit(separator, c.bytes), (Result{c.rows, c.ctrl_z}));
  }
}

TEST(DelimitedRowReaderTest, SplitsCsvRowsAndCells) {
  CheckCases(',', {
      {"", {}},
      {"1,apple,ringo,fruit\r\n2,pear,nashi\r\n",
       {{{"1", "apple", "ringo", "fruit"}, 1, 1},
        {{"2", "pear", "nashi"}, 2, 2}}},
      {"a,b\nc,d\n", {{{"a", "b"}, 1, 1}, {{"c", "d"}, 2, 2}}},
      // A missing final line end still gives the last row, whole.
      {"a,b\nc,d", {{{"a", "b"}, 1, 1}, {{"c", "d"}, 2, 2}}},
      {"a,", {{{"a", ""}, 1, 1}}},
      // Empty cells anywhere, and short rows.
      {",b,,d,\n", {{{"", "b", "", "d", ""}, 1, 1}}},
      {"1\n2,w\n", {{{"1"}, 1, 1}, {{"2", "w"}, 2, 2}}},
      // A slash, a TAB, a backslash and a lone quote in an unquoted cell
      // are bytes of it.
      {"and/or,a\tb,c\\d,5\" disk,x\"\"y\n",
       {{{"and/or", "a\tb", "c\\d", "5\" disk", "x\"\"y"}, 1, 1}}},
      // A lone CR ends a row as older Mac spreadsheets wrote them, and
      // counts as a line; CR LF is one line end.
      {"a\rb,c\r\r\n\r,d\n",
       {{{"a"}, 1, 1}, {{"b", "c"}, 2, 2}, {{"", "d"}, 5, 5}}},
      {"a\r", {{{"a"}, 1, 1}}},
      {"\r", {}},
      {"a,\r", {{{"a", ""}, 1, 1}}},
      // LF CR LF: an empty row, then a row ending in CR LF.
      {"a\n\r\nb\n", {{{"a"}, 1, 1}, {{"b"}, 3, 3}}},
  });
}

TEST(DelimitedRowReaderTest, ReadsQuotedCells) {
  CheckCases(',', {
      {"\"a,b\",\"say \"\"hi\"\"\",\"\"\n",
       {{{"a,b", "say \"hi\"", ""}, 1, 1}}},
      {"\"\"\"\"\n", {{{"\""}, 1, 1}}},
      {"\"\"\"\",\"\"\"\"\"\"\"\"\n", {{{"\"", "\"\"\""}, 1, 1}}},
      // A line end inside quotes: CR LF becomes LF, LF and a lone CR stay.
      {"1,\"two\r\nlines\",x\r\n", {{{"1", "two\nlines", "x"}, 1, 1}}},
      {"1,\"two\nlines\"\n", {{{"1", "two\nlines"}, 1, 1}}},
      {"\"a\rb\"\n", {{{"a\rb"}, 1, 1}}},
      {"\"a\r\r\nb\r\"\n", {{{"a\r\nb\r"}, 1, 1}}},
      {"\"\r\n\"\n", {{{"\n"}, 1, 1}}},
      // After the closing quote, bytes up to the separator are added as
      // they stand.
      {"\"ab\"c,\"x\" y \"z\",\"q\"\"\"\n",
       {{{"abc", "x y \"z\"", "q\""}, 1, 1}}},
      {"\"a\"\r,b\n", {{{"a"}, 1, 1}, {{"", "b"}, 2, 2}}},
      // A quote only opens a cell as its first byte.
      {" \"a,b\"\n", {{{" \"a", "b\""}, 1, 1}}},
      // The last row's closing quote with no line end after it.
      {"\"a\"", {{{"a"}, 1, 1}}},
      {"x,\"\"", {{{"x", ""}, 1, 1}}},
  });
}

TEST(DelimitedRowReaderTest, SkipsEmptyRowsButCountsThem) {
  CheckCases(',', {
      {"\n", {}},
      {"\r\n\r\n", {}},
      {",,,\r\n\"\"\r\n\"\",\"\"\n,", {}},
      {"\n\r\n,,,\na,b\n,,\n\nc\n",
       {{{"a", "b"}, 4, 4}, {{"c"}, 7, 7}}},
      // An empty cell in a row with content is kept.
      {",,x,\n", {{{"", "", "x", ""}, 1, 1}}},
      // A lone CR is content.
      {",\r,\n", {}},
  });
}

TEST(DelimitedRowReaderTest, CountsLinesInsideQuotedCells) {
  CheckCases(',', {
      // A row starts on the line after the last line of the one before.
      {"1,\"a\nb\r\nc\"\n2,d\n\n3,\"\n\"\n4\n",
       {{{"1", "a\nb\nc"}, 1, 1},
        {{"2", "d"}, 4, 2},
        {{"3", "\n"}, 6, 4},
        {{"4"}, 8, 5}}},
      {"\"\n\n\",\n,\"\n\"\nx\n",
       {{{"\n\n", ""}, 1, 1}, {{"", "\n"}, 4, 2}, {{"x"}, 6, 3}}},
      // A lone CR in quotes stays in its cell and counts as a line.
      {"1,\"a\rb\"\rx\r\n", {{{"1", "a\rb"}, 1, 1}, {{"x"}, 3, 2}}},
  });
}

TEST(DelimitedRowReaderTest, AQuoteNeverClosedTakesTheRestOfTheInput) {
  CheckCases(',', {
      {"1,a\n2,\"b,c\n3,d\r\n",
       {{{"1", "a"}, 1, 1}, {{"2", "b,c\n3,d\n"}, 2, 2, 2}}},
      // The row starts on one line, its open quote stands on another.
      {"1,\"x\ny\",\"z\nw\n", {{{"1", "x\ny", "z\nw\n"}, 1, 1, 2}}},
      {"\"a\"\"", {{{"a\""}, 1, 1, 1}}},
      {"\"a\r", {{{"a\r"}, 1, 1, 1}}},
      // Even an empty one is delivered, so that it can be reported.
      {"a\n\"", {{{"a"}, 1, 1}, {{""}, 2, 2, 2}}},
      {"a\n,,\"\r\n", {{{"a"}, 1, 1}, {{"", "", "\n"}, 2, 2, 2}}},
  });
}

TEST(DelimitedRowReaderTest, CtrlZEndsTheInput) {
  CheckCases(',', {
      {"a,b\nc\x1A" "d,e\nf\n", {{{"a", "b"}, 1, 1}, {{"c"}, 2, 2}}, true},
      {"a\n\x1A", {{{"a"}, 1, 1}}, true},
      {"\x1A" "a,b\n", {}, true},
      {"a,\x1A", {{{"a", ""}, 1, 1}}, true},
      {"a\r\x1A\n", {{{"a"}, 1, 1}}, true},
      // Inside quotes too: the quote is left open.
      {"1,\"x\x1A\"\n2\n", {{{"1", "x"}, 1, 1, 1}}, true},
      {"1,\"x\"\x1A\"\n", {{{"1", "x"}, 1, 1}}, true},
      {"1,\"x\r\x1A\n\"\n", {{{"1", "x\r"}, 1, 1, 1}}, true},
  });
}

TEST(DelimitedRowReaderTest, ReadsTsvLikeCsvWithTab) {
  CheckCases('\t', {
      {"1\tapple\tringo\r\n2\t\tnashi\n",
       {{{"1", "apple", "ringo"}, 1, 1}, {{"2", "", "nashi"}, 2, 2}}},
      // Commas are bytes of a TSV cell; quoted cells hold TABs.
      {"a,b\t\"c\td\"\t\"e\r\nf\"\"\"\n",
       {{{"a,b", "c\td", "e\nf\""}, 1, 1}}},
      {"\t\t\n\"\"\t\n\tx\n", {{{"", "x"}, 3, 3}}},
  });
}

TEST(DelimitedRowReaderTest, PassesShiftJisAndUtf8Through) {
  // "ringo" in Shift_JIS and in UTF-8, and Shift_JIS characters whose
  // trail byte is a backslash (0x5C: so, hyou) or a bar (0x7C: po).
  const std::string ringo_sjis = "\x82\xE8\x82\xF1\x82\xB2";
  const std::string ringo_utf8 = "\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94";
  const std::string so_hyou_po_sjis = "\x83\x5C\x95\x5C\x83\x7C";
  CheckCases(',', {
      {"1," + ringo_sjis + ",\"" + so_hyou_po_sjis + "\"\r\n2," +
           ringo_utf8 + "\n",
       {{{"1", ringo_sjis, so_hyou_po_sjis}, 1, 1},
        {{"2", ringo_utf8}, 2, 2}}},
  });
  CheckCases('\t', {
      {so_hyou_po_sjis + "\t" + ringo_sjis + "\r\n",
       {{{so_hyou_po_sjis, ringo_sjis}, 1, 1}}},
  });
}

TEST(DelimitedRowReaderTest, DropsCellsPastTheLastKept) {
  EXPECT_EQ(ReadEverySplit(',', "1,a,b,c,\"d,e\",f\n2,x\n", 4),
            (Result{{{{"1", "a", "b", "c"}, 1, 1}, {{"2", "x"}, 2, 2}}}));
  // Dropped cells still count their lines and quotes; a row with text in
  // them alone is delivered with its kept cells empty, so that the loss
  // can be told.
  EXPECT_EQ(ReadEverySplit(',', ",,\"x\ny\",z\n1\n,,\"open\n", 2),
            (Result{{{{"", ""}, 1, 1}, {{"1"}, 3, 2}, {{"", ""}, 4, 3, 4}}}));
  EXPECT_EQ(ReadEverySplit(',', "a,b\n", 0), (Result{{{{}, 1, 1}}}));
  EXPECT_EQ(ReadEverySplit(',', ",,,,\n", 2), Result{});
}

// What a row tells beside its cells: how many dropped cells held text, and
// a quoted cell over several lines whose closing quote text follows.
TEST(DelimitedRowReaderTest, TellsDroppedTextAndStrayQuotes) {
  struct Told {
    uint32_t dropped = 0, stray = 0, stray_end = 0;
    bool operator==(const Told&) const = default;
  };
  auto told = [](std::string_view bytes, size_t max_cells) {
    DelimitedRowReader reader('\t', max_cells);
    std::vector<Told> rows;
    auto keep = [&rows](const DelimitedRow& row) {
      rows.push_back({row.dropped_cells_with_text, row.stray_quote_line,
                      row.stray_quote_end_line});
    };
    reader.Feed(bytes, keep);
    reader.Finish(keep);
    return rows;
  };
  // Padding cells hold no text; a quoted empty cell neither.
  EXPECT_EQ(told("1\ta\tb\t\t\t\n2\tc\td\tx\t\"\"\ty\n", 3),
            (std::vector<Told>{{0, 0, 0}, {2, 0, 0}}));
  // A stray quote meant as text swallows lines 2 and 3, up to the quote
  // before "hi".
  EXPECT_EQ(told("\"Fish\tsakana\nBird\ttori\nsay \"hi\"\tx\nCat\tneko\n", 4),
            (std::vector<Told>{{0, 1, 3}, {0, 0, 0}}));
  // A cell over several lines closed before a separator, a line end or
  // the end is sound; so is one on a single line with text after it.
  EXPECT_EQ(told("\"a\nb\"\tc\n\"d\re\"\r\"f\ng\"", 4),
            (std::vector<Told>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(told("\"ab\"c\td\n", 4), (std::vector<Told>{{0, 0, 0}}));
}

TEST(DelimitedRowReaderTest, IgnoresBytesFedAfterTheEnd) {
  DelimitedRowReader reader(',');
  Rows rows;
  auto keep = [&rows](const DelimitedRow& row) {
    rows.push_back({{row.cells.begin(), row.cells.end()}, row.line, row.row});
  };
  reader.Feed("a\x1A", keep);
  reader.Feed("b\n", keep);
  reader.Finish(keep);
  reader.Feed("c\n", keep);
  reader.Finish(keep);
  EXPECT_EQ(rows, (Rows{{{"a"}, 1, 1}}));
}

TEST(DelimitedRowReaderTest, LongListsStreamInBlocks) {
  std::string list;
  for (int i = 0; i < 20000; ++i) {
    list += std::to_string(i) + ",\"w,\"\"" + std::to_string(i) +
            "\"\"\",a\r\n";
  }
  DelimitedRowReader reader(',');
  uint32_t count = 0;
  auto check = [&count](const DelimitedRow& row) {
    ++count;
    ASSERT_EQ(row.cells.size(), 3u);
    EXPECT_EQ(row.cells[0], std::to_string(count - 1));
    EXPECT_EQ(row.cells[1], "w,\"" + std::to_string(count - 1) + "\"");
    EXPECT_EQ(row.line, count);
  };
  std::string_view rest = list;
  while (!rest.empty()) {
    size_t n = std::min<size_t>(rest.size(), 4096);
    reader.Feed(rest.substr(0, n), check);
    rest.remove_prefix(n);
  }
  reader.Finish(check);
  EXPECT_EQ(count, 20000u);
}

}  // namespace
}  // namespace tangocho
