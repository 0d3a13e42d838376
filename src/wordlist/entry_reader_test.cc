#include "wordlist/entry_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tangocho {
namespace {

// An entry as a table spells it: "(null)" for a field the entry lacks.
struct Entry {
  int32_t number;
  std::string word, answer, label;
  uint32_t line;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* out) {
  *out << e.number << " " << testing::PrintToString(e.word) << " "
       << testing::PrintToString(e.answer) << " "
       << testing::PrintToString(e.label) << " line " << e.line;
}

std::string Text(const std::optional<std::string_view>& field) {
  return field ? std::string(*field) : "(null)";
}

class Entries : public EntrySink {
 public:
  void OnEntry(const ListEntry& entry) override {
    all.push_back({entry.fields.number, Text(entry.fields.word),
                   Text(entry.fields.answer), Text(entry.fields.label),
                   entry.line});
  }
  std::vector<Entry> all;
};

// What `raw` gives fed `chunk` bytes at a time, all of it even past a
// Ctrl-Z, and what the reader saw of a Ctrl-Z.
struct Reading {
  // cppcheck-suppress unusedStructMember ; read through Read(...).entries
  std::vector<Entry> entries;
  std::optional<EntryReader::CtrlZ> ctrl_z;
};

Reading Read(std::string_view raw, ListEncoding encoding,
             const ListFormat& format, size_t chunk,
             FieldText text = FieldText::kShiftJis) {
  EntryReader reader(encoding, format, text);
  Entries entries;
  for (size_t at = 0; at < raw.size(); at += chunk) {
    reader.Feed(raw.substr(at, chunk), entries);
  }
  reader.Finish(entries);
  return {entries.all, reader.ctrl_z()};
}

const ListFormat kSlash;
const ListFormat kCsv{.syntax = ListSyntax::kCsv};
const ListFormat kCsvHeader{.syntax = ListSyntax::kCsv, .header = true};
const ListFormat kTsvNumbered{.syntax = ListSyntax::kTsv, .auto_number = true};
const ListFormat kJlptDeck{
    .syntax = ListSyntax::kCsv,
    .columns = std::vector<Column>{Column::kWord, Column::kAnswer,
                                   Column::kAnswer, Column::kSkipped}};
const ListFormat kLabelNumberWord{
    .syntax = ListSyntax::kCsv,
    .columns = std::vector<Column>{Column::kLabel, Column::kNumber,
                                   Column::kWord}};

TEST(EntryReaderTest, MakesEntriesInEachFormat) {
  const struct Case {
    std::string raw;
    ListEncoding encoding;
    ListFormat format;
    std::vector<Entry> entries;
  } cases[] = {
      {"1/a/b/c\r\n\n2/d", ListEncoding::kShiftJis, kSlash,
       {{1, "a", "b", "c\n", 1}, {0, "(null)", "(null)", "(null)", 2},
        {2, "d", "(null)", "(null)", 3}}},
      // UTF-8 made Shift_JIS before the line is split: りんご.
      {"\xEF\xBB\xBF" "5/\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94\n",
       ListEncoding::kUtf8, kSlash,
       {{5, "\x82\xE8\x82\xF1\x82\xB2\n", "(null)", "(null)", 1}}},
      // Cells are text: escaped, and never "(null)".
      {"7,A<B & C,\"x, \"\"y\"\"\"\r\n8\r\n", ListEncoding::kShiftJis, kCsv,
       {{7, "A&lt;B &amp; C", "x, \"y\"", "", 1}, {8, "", "", "", 2}}},
      {"number,word\n\n3,w,a,l,extra\n", ListEncoding::kShiftJis, kCsvHeader,
       {{3, "w", "a", "l", 3}}},
      // Escaped before being made Shift_JIS: the reference stays one.
      {"caf\xC3\xA9\t&\n\tb\n", ListEncoding::kUtf8, kTsvNumbered,
       {{1, "caf&#233;", "&amp;", "", 1}, {2, "", "b", "", 2}}},
      // Columns named by the user: answers joined, empty ones left out,
      // skipped columns and the rows' own order of number and word.
      {"w,r,m,N5\nx,,m2,N4\ny,r3,,N3\n", ListEncoding::kShiftJis, kJlptDeck,
       {{1, "w", "r<br>m", "", 1}, {2, "x", "m2", "", 2},
        {3, "y", "r3", "", 3}}},
      {"n,7,apple\nv,9\n", ListEncoding::kShiftJis, kLabelNumberWord,
       {{7, "apple", "", "n", 1}, {9, "", "", "v", 2}}},
      // A row with text past the columns only makes no entry.
      {"1,a,b,c\n,,,,note\n2,d\n", ListEncoding::kShiftJis, kCsv,
       {{1, "a", "b", "c", 1}, {2, "d", "", "", 3}}},
  };
  for (const Case& c : cases) {
    for (size_t chunk : {size_t{1}, size_t{3}, size_t{1} << 16}) {
      EXPECT_EQ(Read(c.raw, c.encoding, c.format, chunk).entries, c.entries)
          << testing::PrintToString(c.raw) << " chunk " << chunk;
    }
  }
}

// A sheet's number typed in Japanese input mode is the number its ASCII
// digits make; a slash list's first field is read as atoi reads it, so
// full-width digits there make no number.
TEST(EntryReaderTest, ReadsFullWidthDigitsInANumberCell) {
  const ListFormat tsv{.syntax = ListSyntax::kTsv};
  const struct Case {
    std::string raw;
    ListEncoding encoding;
    ListFormat format;
    std::vector<int32_t> numbers;
  } cases[] = {
      {"１２,a\n　３　,b\n－４\n-４\n＋５\n1２\n１２ｘ\nＮｏ１\n",
       ListEncoding::kUtf8, kCsv, {12, 3, -4, -4, 5, 12, 12, 0}},
      // １２, 　３　, －４, 1２ and ア (83 41) in Shift_JIS.
      {"\x82\x50\x82\x51,a\n\x81\x40\x82\x52\x81\x40\n\x81\x7C\x82\x53\n"
       "1\x82\x51\n\x83\x41\n",
       ListEncoding::kShiftJis, kCsv, {12, 3, -4, 12, 0}},
      // ７ in UTF-16LE, made UTF-8 before the cell is read.
      {std::string("\x17\xFF\t\0a\0\n\0", 8), ListEncoding::kUtf16Le, tsv,
       {7}},
      {"１２/a\n", ListEncoding::kUtf8, kSlash, {0}},
      {"\x82\x50\x82\x51/a\n", ListEncoding::kShiftJis, kSlash, {0}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> numbers;
    for (const Entry& entry : Read(c.raw, c.encoding, c.format, 3).entries) {
      numbers.push_back(entry.number);
    }
    EXPECT_EQ(numbers, c.numbers) << testing::PrintToString(c.raw);
  }
}

// For the modern pages every field is UTF-8, decoded once from the list.
TEST(EntryReaderTest, MakesUtf8FieldsForTheModernPages) {
  const struct Case {
    std::string raw;
    ListEncoding encoding;
    ListFormat format;
    std::vector<Entry> entries;
  } cases[] = {
      // りんご and the C1 control 0x80; mark-up stays mark-up.
      {"5/\x82\xE8\x82\xF1\x82\xB2/a<br>\x80\r\n\n", ListEncoding::kShiftJis,
       kSlash,
       {{5, "りんご", "a<br>\uFFFD\n", "(null)", 1},
        {0, "(null)", "(null)", "(null)", 2}}},
      {"\xEF\xBB\xBF" "5/caf\xC3\xA9/\xC2\x85\n", ListEncoding::kUtf8, kSlash,
       {{5, "caf\xC3\xA9", "\uFFFD\n", "(null)", 1}}},
      {std::string("\xFF\xFE" "1\0/\0\x42\x30\n\0", 10),
       ListEncoding::kUtf16Le, kSlash, {{1, "あ\n", "(null)", "(null)", 1}}},
      // Cells are text: escaped, and a Shift_JIS one decoded.
      {"7,\"A<B & \"\"C\"\"\",\x82\xA0\x80,&\r\n", ListEncoding::kShiftJis,
       kCsv, {{7, "A&lt;B &amp; \"C\"", "あ\uFFFD", "&amp;", 1}}},
      {"caf\xC3\xA9\t\xF0\x9F\x98\x80&\n", ListEncoding::kUtf8, kTsvNumbered,
       {{1, "caf\xC3\xA9", "\xF0\x9F\x98\x80&amp;", "", 1}}},
      // Several answer columns are lines of one answer.
      {"w,r,m,N5\nx,,m2,N4\n", ListEncoding::kShiftJis, kJlptDeck,
       {{1, "w", "r\nm", "", 1}, {2, "x", "m2", "", 2}}},
  };
  for (const Case& c : cases) {
    for (size_t chunk : {size_t{1}, size_t{3}, size_t{1} << 16}) {
      EXPECT_EQ(
          Read(c.raw, c.encoding, c.format, chunk, FieldText::kUtf8).entries,
          c.entries)
          << testing::PrintToString(c.raw) << " chunk " << chunk;
    }
  }
}

TEST(EntryReaderTest, TellsWhereACtrlZEndedTheList) {
  const struct Case {
    std::string raw;
    ListFormat format;
    ListEncoding encoding;
    std::optional<uint32_t> line;
    bool bytes_after;
  } cases[] = {
      {"1/a\n2/b\n", kSlash, ListEncoding::kShiftJis, std::nullopt, false},
      {"1/a\n2/b\n\x1A", kSlash, ListEncoding::kShiftJis, 3, false},
      {"1/a\r\n2/b\x1A" "3/c\n", kSlash, ListEncoding::kShiftJis, 2, true},
      {"1,\"a\nb\"\n\x1A\n", kCsv, ListEncoding::kShiftJis, 3, true},
      // A lone CR ends a line of a CSV list, CR LF once; not in slash.
      {"1,a\r2,\"b\r\n\"\r\n\x1A", kCsv, ListEncoding::kShiftJis, 4, false},
      {"1/a\r2/b\n\x1A", kSlash, ListEncoding::kShiftJis, 2, false},
      // In UTF-16 the character U+001A ends the list.
      {std::string("\xFF\xFE" "1\0\n\0\x1A\0", 8), kSlash,
       ListEncoding::kUtf16Le, 2, false},
  };
  for (const Case& c : cases) {
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{1} << 16}) {
      std::optional<EntryReader::CtrlZ> ctrl_z =
          Read(c.raw, c.encoding, c.format, chunk).ctrl_z;
      const std::string at =
          testing::PrintToString(c.raw) + " chunk " + std::to_string(chunk);
      ASSERT_EQ(ctrl_z.has_value(), c.line.has_value()) << at;
      if (!ctrl_z) continue;
      EXPECT_EQ(ctrl_z->line, *c.line) << at;
      EXPECT_EQ(ctrl_z->bytes_after, c.bytes_after) << at;
    }
  }
}

}  // namespace
}  // namespace tangocho
