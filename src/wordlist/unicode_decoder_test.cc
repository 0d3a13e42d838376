#include "wordlist/unicode_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tangocho {
namespace {

using namespace std::string_literals;

// What a decoder handed out: the code points, and how many of them were
// replacements for malformed input.
struct Decoded {
  std::u32string text;
  int malformed = 0;
  bool operator==(const Decoded&) const = default;
};

void PrintTo(const Decoded& decoded, std::ostream* os) {
  *os << "{";
  for (char32_t c : decoded.text) *os << std::hex << " U+" << unsigned{c};
  *os << " }, " << std::dec << decoded.malformed << " malformed";
}

// Decodes `bytes` fed in the chunks that `cuts` (increasing offsets)
// split them into.
template <typename Decoder>
Decoded DecodeInChunks(Decoder decoder, std::string_view bytes,
                       const std::vector<size_t>& cuts) {
  Decoded decoded;
  const auto sink = [&decoded](char32_t code_point, bool malformed) {
    decoded.text.push_back(code_point);
    if (malformed) ++decoded.malformed;
  };
  size_t start = 0;
  for (size_t cut : cuts) {
    decoder.Feed(bytes.substr(start, cut - start), sink);
    start = cut;
  }
  decoder.Feed(bytes.substr(start), sink);
  decoder.Finish(sink);
  return decoded;
}

// Decodes `bytes` whole, cut once at every offset, and a byte at a time,
// and checks that all of these agree; returns what they gave.
template <typename Decoder>
Decoded DecodeEveryWay(const Decoder& decoder, std::string_view bytes) {
  Decoded whole = DecodeInChunks(decoder, bytes, {});
  std::vector<size_t> every_byte;
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    EXPECT_EQ(DecodeInChunks(decoder, bytes, {cut}), whole) << "cut " << cut;
    every_byte.push_back(cut);
  }
  EXPECT_EQ(DecodeInChunks(decoder, bytes, every_byte), whole);
  return whole;
}

TEST(Utf8DecoderTest, ReplacesEachMaximalSubpartOnce) {
  const struct Case {
    std::string bytes;
    Decoded decoded;
  } cases[] = {
      {"", {U"", 0}},
      {"a\r\n\x1A", {U"a\r\n\x1A", 0}},
      {"\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", {U"\u00E9\u3042\U0001F600", 0}},
      {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
       {U"\uD7FF\uE000\U0010FFFF", 0}},
      {"\xEF\xBB\xBF" "a", {U"\uFEFFa", 0}},  // a mark is a character here
      {"\xEF\xBF\xBD", {U"\uFFFD", 0}},        // written, not a replacement
      // Stray continuation bytes and bytes that never start a sequence.
      {"\x80\xBF", {U"\uFFFD\uFFFD", 2}},
      {"\xC0\xC1\xF5\xFE\xFF", {U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", 5}},
      // Overlong forms: the lead alone is the subpart, then each byte.
      {"\xC0\xAF", {U"\uFFFD\uFFFD", 2}},
      {"\xE0\x80\x80", {U"\uFFFD\uFFFD\uFFFD", 3}},
      {"\xF0\x80\x80\x80", {U"\uFFFD\uFFFD\uFFFD\uFFFD", 4}},
      {"\xF8\x88\x80\x80\x80", {U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", 5}},
      // Surrogates and values past U+10FFFF.
      {"\xED\xA0\x80", {U"\uFFFD\uFFFD\uFFFD", 3}},
      {"\xED\xBF\xBF", {U"\uFFFD\uFFFD\uFFFD", 3}},
      {"\xF4\x90\x80\x80", {U"\uFFFD\uFFFD\uFFFD\uFFFD", 4}},
      // Truncated sequences: one replacement for the part that was there;
      // the byte that cut it short is read again.
      {"\xC3", {U"\uFFFD", 1}},
      {"\xE3\x81", {U"\uFFFD", 1}},
      {"\xF0\x9F\x98", {U"\uFFFD", 1}},
      {"\xE3\x81" "a", {U"\uFFFDa", 1}},
      {"\xE3\x81\xE3\x81\x82", {U"\uFFFD\u3042", 1}},
      {"\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41",
       {U"\uFFFD\uFFFD\uFFFD\uFFFDA", 4}},
      // The examples of the Unicode Standard, chapter 3, U+FFFD substitution.
      {"a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d",
       {U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd", 6}},
      {"\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41",
       {U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA", 8}},
      {"\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41",
       {U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA", 8}},
      {"\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
       {U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA\uFFFD\uFFFDB", 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeEveryWay(Utf8Decoder(), c.bytes), c.decoded)
        << testing::PrintToString(c.bytes);
  }
}

// The bytes of a UTF-16LE case in the other byte order (an odd last byte
// stays where it is).
std::string SwapPairs(std::string bytes) {
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::swap(bytes[i], bytes[i + 1]);
  }
  return bytes;
}

TEST(Utf16DecoderTest, ReplacesUnpairedSurrogatesAndAnOddByte) {
  // Little-endian bytes; each case is also run big-endian.
  const struct Case {
    std::string bytes;
    Decoded decoded;
  } cases[] = {
      {"", {U"", 0}},
      {"a\0\n\0"s, {U"a\n", 0}},
      {"\x42\x30\x1A\x00"s, {U"\u3042\x1A", 0}},
      {"\x3D\xD8\x00\xDE"s, {U"\U0001F600", 0}},
      {"\xFF\xFE", {U"\uFEFF", 0}},  // a mark is a character here
      {"\xFD\xFF", {U"\uFFFD", 0}},  // written, not a replacement
      // A high surrogate with no low one: replaced, and what follows it is
      // read again (another high surrogate may pair up).
      {"\x3D\xD8" "A\0"s, {U"\uFFFDA", 1}},
      {"\x3D\xD8\x3D\xD8\x00\xDE"s, {U"\uFFFD\U0001F600", 1}},
      {"\x3D\xD8", {U"\uFFFD", 1}},
      // A low surrogate alone.
      {"\x00\xDE" "A\0"s, {U"\uFFFDA", 1}},
      {"\x00\xDE\x00\xDE"s, {U"\uFFFD\uFFFD", 2}},
      // An odd byte at the end, also after a high surrogate: once.
      {"A\0" "B"s, {U"A\uFFFD", 1}},
      {"\x3D\xD8" "B", {U"\uFFFD", 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeEveryWay(Utf16Decoder(false), c.bytes), c.decoded)
        << "LE " << testing::PrintToString(c.bytes);
    EXPECT_EQ(DecodeEveryWay(Utf16Decoder(true), SwapPairs(c.bytes)),
              c.decoded)
        << "BE " << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace tangocho
