#include "wordlist/shift_jis_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tangocho {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::uint32_t>;

struct Converted {
  std::string bytes;
  Lines malformed_lines;
  bool operator==(const Converted&) const = default;
};

void PrintTo(const Converted& converted, std::ostream* os) {
  *os << testing::PrintToString(converted.bytes) << ", malformed on lines "
      << testing::PrintToString(converted.malformed_lines);
}

// Converts `raw` fed in the chunks that `cuts` (increasing offsets) split
// it into.
template <typename Converter>
Converted ConvertInChunks(ListEncoding from, std::string_view raw,
                          const std::vector<size_t>& cuts) {
  Converter converter(from);
  Converted converted;
  size_t start = 0;
  for (size_t cut : cuts) {
    converter.Feed(raw.substr(start, cut - start), &converted.bytes);
    start = cut;
  }
  converter.Feed(raw.substr(start), &converted.bytes);
  converter.Finish(&converted.bytes);
  converted.malformed_lines = converter.malformed_lines();
  return converted;
}

// Converts `raw` whole, cut once at every offset, and a byte at a time,
// and checks that all of these agree; returns what they gave.
template <typename Converter>
Converted ConvertEveryWay(ListEncoding from, std::string_view raw) {
  Converted whole = ConvertInChunks<Converter>(from, raw, {});
  std::vector<size_t> every_byte;
  for (size_t cut = 0; cut <= raw.size(); ++cut) {
    EXPECT_EQ(ConvertInChunks<Converter>(from, raw, {cut}), whole)
        << "cut " << cut;
    every_byte.push_back(cut);
  }
  EXPECT_EQ(ConvertInChunks<Converter>(from, raw, every_byte), whole);
  return whole;
}

// The bytes of `text` in UTF-16, written out here by hand.
std::string Utf16(std::u16string_view text, bool big_endian) {
  std::string bytes;
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// A short list with kana, kanji, mark-up, CR LF and LF, and characters
// Shift_JIS cannot hold: りんご, 日本, é, 😀 and ¥.
const std::u16string kText =
    u"1/\u308A\u3093\u3054/apple\r\n"
    u"2/\u65E5\u672C/<b>Japan</b> & co\n"
    u"3/caf\u00E9 \xD83D\xDE00/\u00A5100";
const std::string kUtf8 =
    "1/\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94/apple\r\n"
    "2/\xE6\x97\xA5\xE6\x9C\xAC/<b>Japan</b> & co\n"
    "3/caf\xC3\xA9 \xF0\x9F\x98\x80/\xC2\xA5" "100";
const std::string kShiftJis =
    "1/\x82\xE8\x82\xF1\x82\xB2/apple\r\n"
    "2/\x93\xFA\x96\x7B/<b>Japan</b> & co\n"
    "3/caf&#233; &#128512;/&#165;100";

TEST(ShiftJisConverterTest, GivesTheSameBytesFromEveryEncoding) {
  const std::string mark8 = "\xEF\xBB\xBF";
  const struct Case {
    ListEncoding from;
    std::string raw;
  } cases[] = {
      {ListEncoding::kUtf8, kUtf8},
      {ListEncoding::kUtf8, mark8 + kUtf8},
      {ListEncoding::kUtf16Le, Utf16(u"\uFEFF" + kText, false)},
      {ListEncoding::kUtf16Be, Utf16(u"\uFEFF" + kText, true)},
      {ListEncoding::kUtf16Le, Utf16(kText, false)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertEveryWay<ShiftJisConverter>(c.from, c.raw),
              (Converted{kShiftJis, {}}))
        << testing::PrintToString(c.raw);
    EXPECT_EQ(ConvertEveryWay<Utf8Converter>(c.from, c.raw),
              (Converted{kUtf8, {}}))
        << testing::PrintToString(c.raw);
  }
}

TEST(ShiftJisConverterTest, CopiesAShiftJisListUnchanged) {
  const std::string raw =
      "1/\x82\xE8\x82\xF1\x82\xB2\r\n\xFF\xEF\xBB\xBF\0\x1A"s;
  EXPECT_EQ(ConvertEveryWay<ShiftJisConverter>(ListEncoding::kShiftJis, raw),
            (Converted{raw, {}}));
  EXPECT_EQ(ConvertEveryWay<Utf8Converter>(ListEncoding::kShiftJis, raw),
            (Converted{raw, {}}));
}

TEST(ShiftJisConverterTest, ReplacesMalformedInputAndNamesItsLines) {
  const struct Case {
    ListEncoding from;
    std::string raw;
    Converted shift_jis;
    std::string utf8;
    // The lines in the UTF-8 text, where they differ: for the CSV and
    // TSV readers a lone CR ends a line.
    std::optional<std::vector<std::uint32_t>> utf8_lines = std::nullopt;
  } cases[] = {
      // Line 2 twice, line 4 cut short by its LF, line 5 by the end; a CR
      // alone does not end a line of the slash format.
      {ListEncoding::kUtf8, "ok\n\xFF\xFE\nok\r\nx\xE3\x82\n\rbad\xE3",
       {"ok\n&#65533;&#65533;\nok\r\nx&#65533;\n\rbad&#65533;", {2, 4, 5}},
       "ok\n\xEF\xBF\xBD\xEF\xBF\xBD\nok\r\nx\xEF\xBF\xBD\n\rbad\xEF\xBF\xBD",
       std::vector<std::uint32_t>{2, 4, 6}},
      // CR LF split between chunks is still one line end.
      {ListEncoding::kUtf16Le, "a\0\r\0\n\0\xFF\xDF\r\0\xFF\xDF"s,
       {"a\r\n&#65533;\r&#65533;", {2}},
       "a\r\n\xEF\xBF\xBD\r\xEF\xBF\xBD", std::vector<std::uint32_t>{2, 3}},
      // U+FFFD written in the list is no replacement.
      {ListEncoding::kUtf8, "\xEF\xBF\xBD\n\xE3\x81",
       {"&#65533;\n&#65533;", {2}},
       "\xEF\xBF\xBD\n\xEF\xBF\xBD"},
      // A lone low surrogate; a high one cut short by LF, an odd byte.
      {ListEncoding::kUtf16Le, "A\0\n\0\x00\xDC"s, {"A\n&#65533;", {2}},
       "A\n\xEF\xBF\xBD"},
      {ListEncoding::kUtf16Be, "\xD8\x3D\0\n\0A\0"s,
       {"&#65533;\nA&#65533;", {1, 2}},
       "\xEF\xBF\xBD\nA\xEF\xBF\xBD"},
      // A mark is dropped only at the very start and only when it is the
      // converter's own: any other is a character or malformed.
      {ListEncoding::kUtf8, "\xEF\xBB\xBF\xEF\xBB\xBF" "a\xEF\xBB\xBF",
       {"&#65279;a&#65279;", {}}, "\xEF\xBB\xBF" "a\xEF\xBB\xBF"},
      {ListEncoding::kUtf8, "\xFF\xFE" "a", {"&#65533;&#65533;a", {1}},
       "\xEF\xBF\xBD\xEF\xBF\xBD" "a"},
      {ListEncoding::kUtf8, "\xFF\xEF\xBB\xBF", {"&#65533;&#65279;", {1}},
       "\xEF\xBF\xBD\xEF\xBB\xBF"},
      {ListEncoding::kUtf16Le, "\xFE\xFF"s, {"&#65534;", {}}, "\xEF\xBF\xBE"},
      {ListEncoding::kUtf16Be, "\xFE\xFF\xFE\xFF"s, {"&#65279;", {}},
       "\xEF\xBB\xBF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertEveryWay<ShiftJisConverter>(c.from, c.raw), c.shift_jis)
        << testing::PrintToString(c.raw);
    EXPECT_EQ(ConvertEveryWay<Utf8Converter>(c.from, c.raw),
              (Converted{c.utf8, c.utf8_lines.value_or(
                                     c.shift_jis.malformed_lines)}))
        << testing::PrintToString(c.raw);
  }
}

// C1 controls, which browsers would show as Windows-1252 characters, and
// the Shift_JIS byte 0x80 that decodes to U+0080, become U+FFFD; a 0x80
// that trails a lead byte is part of its character.
TEST(ShiftJisConverterTest, ReplacesC1ControlsAndNamesTheirLines) {
  const struct Case {
    ListEncoding from;
    std::string raw;
    std::string shift_jis;
    std::string utf8;
    std::vector<std::uint32_t> lines;
  } cases[] = {
      {ListEncoding::kUtf8, "a\xC2\x80\n\xC2\x9F\xC2\xA0\n",
       "a&#65533;\n&#65533;&#160;\n",
       "a\xEF\xBF\xBD\n\xEF\xBF\xBD\xC2\xA0\n", {1, 2}},
      {ListEncoding::kUtf16Be, "\0\x85"s, "&#65533;", "\xEF\xBF\xBD", {1}},
      {ListEncoding::kShiftJis, "\x80\n\x81\x80\x80\x81\n\x80",
       "&#65533;\n\x81\x80&#65533;\x81\n&#65533;",
       "\x80\n\x81\x80\x80\x81\n\x80", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    for (size_t chunk : {size_t{1}, c.raw.size()}) {
      ShiftJisConverter to_shift_jis(c.from);
      Utf8Converter to_utf8(c.from);
      std::string shift_jis, utf8;
      for (size_t at = 0; at < c.raw.size(); at += chunk) {
        to_shift_jis.Feed(std::string_view(c.raw).substr(at, chunk), &shift_jis);
        to_utf8.Feed(std::string_view(c.raw).substr(at, chunk), &utf8);
      }
      to_shift_jis.Finish(&shift_jis);
      to_utf8.Finish(&utf8);
      EXPECT_EQ(shift_jis, c.shift_jis) << testing::PrintToString(c.raw);
      EXPECT_EQ(utf8, c.utf8) << testing::PrintToString(c.raw);
      EXPECT_EQ(to_shift_jis.control_lines(), c.lines);
      EXPECT_EQ(to_utf8.control_lines(), c.lines);
      EXPECT_TRUE(to_shift_jis.malformed_lines().empty());
    }
  }
}

}  // namespace
}  // namespace tangocho
