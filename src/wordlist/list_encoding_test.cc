#include "wordlist/list_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tangocho {
namespace {

TEST(ListEncodingTest, ParsesTheNamesOfTheCommandLine) {
  using Named = std::optional<ListEncoding>;
  const struct Case {
    std::string_view name;
    bool known;
    Named named;
  } cases[] = {
      {"auto", true, std::nullopt},
      {"shift_jis", true, ListEncoding::kShiftJis},
      {"utf-8", true, ListEncoding::kUtf8},
      {"utf-16le", true, ListEncoding::kUtf16Le},
      {"utf-16be", true, ListEncoding::kUtf16Be},
      {"", false, std::nullopt},
      {"UTF-8", false, std::nullopt},
      {"utf8", false, std::nullopt},
      {"utf-16", false, std::nullopt},
      {"auto ", false, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<EncodingChoice> choice = ParseEncodingChoice(c.name);
    ASSERT_EQ(choice.has_value(), c.known) << c.name;
    if (choice) {
      EXPECT_EQ(choice->named, c.named) << c.name;
    }
  }
}

TEST(ListEncodingTest, SniffsAByteOrderMarkAsTheBytesArrive) {
  using Mark = std::optional<ByteOrderMark>;
  const ByteOrderMark utf8{ListEncoding::kUtf8, 3};
  const ByteOrderMark le{ListEncoding::kUtf16Le, 2};
  const ByteOrderMark be{ListEncoding::kUtf16Be, 2};
  const struct Case {
    std::string head;
    bool at_end;
    bool need_more_bytes;
    Mark mark;
  } cases[] = {
      {"\xEF\xBB\xBF" "1/a", false, false, utf8},
      {"\xEF\xBB\xBF", true, false, utf8},
      {"\xFF\xFE" "1", false, false, le},
      {"\xFF\xFE", false, false, le},  // two bytes say all there is to say
      {"\xFE\xFF", true, false, be},
      // The start of a mark: more bytes decide, unless there are none.
      {"", false, true, std::nullopt},
      {"\xEF", false, true, std::nullopt},
      {"\xEF\xBB", false, true, std::nullopt},
      {"\xFF", false, true, std::nullopt},
      {"\xFE", false, true, std::nullopt},
      {"", true, false, std::nullopt},
      {"\xEF\xBB", true, false, std::nullopt},
      {"\xFF", true, false, std::nullopt},
      // No mark.
      {"1/a", false, false, std::nullopt},
      {"\xEF\xBB" "a", false, false, std::nullopt},
      {"\xEF\xBF\xBD", false, false, std::nullopt},
      {"\xFE\xFE", false, false, std::nullopt},
      {"\x82\xE8\x82", false, false, std::nullopt},
      {"a\xEF\xBB\xBF", false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const MarkSniff sniff = SniffByteOrderMark(c.head, c.at_end);
    EXPECT_EQ(sniff.need_more_bytes, c.need_more_bytes)
        << testing::PrintToString(c.head) << " at end " << c.at_end;
    ASSERT_EQ(sniff.mark.has_value(), c.mark.has_value())
        << testing::PrintToString(c.head) << " at end " << c.at_end;
    if (c.mark) {
      EXPECT_EQ(sniff.mark->encoding, c.mark->encoding);
      EXPECT_EQ(sniff.mark->size, c.mark->size);
    }
  }
}

// The detector's verdict on `bytes` fed in the chunks that `cuts`
// (increasing offsets) split them into. Once UTF-8 is ruled out it must
// stay ruled out, and the verdict must be no.
bool DetectInChunks(std::string_view bytes, const std::vector<size_t>& cuts) {
  Utf8Detector detector;
  size_t start = 0;
  bool ruled_out = false;
  for (size_t cut : cuts) {
    detector.Feed(bytes.substr(start, cut - start));
    start = cut;
    EXPECT_TRUE(detector.ruled_out() || !ruled_out);
    ruled_out = detector.ruled_out();
  }
  detector.Feed(bytes.substr(start));
  EXPECT_TRUE(detector.ruled_out() || !ruled_out);
  const bool utf8 = detector.Finish();
  EXPECT_FALSE(utf8 && detector.ruled_out());
  return utf8;
}

TEST(ListEncodingTest, TellsUtf8FromShiftJisWhateverTheChunks) {
  // りんご in UTF-8 and in Shift_JIS.
  const std::string ringo_utf8 = "\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94";
  const std::string ringo_sjis = "\x82\xE8\x82\xF1\x82\xB2";
  const struct Case {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"1/" + ringo_utf8 + "/apple\r\n", true},
      {"\xEF\xBB\xBF" "1/a\n", true},  // valid, with bytes of 0x80 up
      {"1/" + ringo_sjis + "/apple\r\n", false},
      {"1/" + ringo_utf8 + "\n2/" + ringo_sjis + "\n", false},  // mixed
      {"", false},
      {"1/apple/ringo\r\n", false},  // ASCII alone reads as it is
      // Only the bytes before the first 0x1A count.
      {"1/" + ringo_utf8 + "\n\x1A" + ringo_sjis + "\xFF", true},
      {"1/apple\n\x1A" + ringo_utf8, false},
      {"\x1A", false},
      {"a\xE3\x82\x1A\x8A", false},  // a sequence the 0x1A cuts short
      {"a\xE3\x82", false},          // or the end
      {"\xC0\x80", false},           // an overlong NUL
      {"\xED\xA0\x80", false},       // a surrogate
      {"\xF4\x90\x80\x80", false},   // past U+10FFFF
      // Half-width katakana ﾂ (C2) and ｱ (B1) happen to spell U+00B1 in
      // UTF-8: a list of only such pairs and ASCII reads as UTF-8.
      {"\xC2\xB1", true},
  };
  for (const Case& c : cases) {
    const bool whole = DetectInChunks(c.bytes, {});
    EXPECT_EQ(whole, c.utf8) << testing::PrintToString(c.bytes);
    std::vector<size_t> every_byte;
    for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      EXPECT_EQ(DetectInChunks(c.bytes, {cut}), whole)
          << testing::PrintToString(c.bytes) << " cut " << cut;
      every_byte.push_back(cut);
    }
    EXPECT_EQ(DetectInChunks(c.bytes, every_byte), whole)
        << testing::PrintToString(c.bytes);
  }
}

TEST(ListEncodingTest, RulesUtf8OutAsSoonAsTheBytesDo) {
  const struct Case {
    std::string first;
    bool ruled_out;
  } cases[] = {
      {"1/\x82\xE8", true},  // 82 cannot start a sequence
      {"\xE3\x82" "a", true},
      {"abc\x1A", true},     // the list is over and held no byte of 0x80 up
      {"\xE3\x82\x8A\x1A", false},  // over, and UTF-8: nothing rules it out
      {"abc", false},
      {"\xE3\x82", false},   // may still be completed
  };
  for (const Case& c : cases) {
    Utf8Detector detector;
    detector.Feed(c.first);
    EXPECT_EQ(detector.ruled_out(), c.ruled_out)
        << testing::PrintToString(c.first);
  }
}

}  // namespace
}  // namespace tangocho
