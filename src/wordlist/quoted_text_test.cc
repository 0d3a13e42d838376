/*
 * Compares QuotedText's result with UTF-8 spelled out byte by byte, for Shift_JIS bytes, converted
 * text and plain UTF-8, and pins the default limit of twenty as a count of characters.
 */
#include "wordlist/quoted_text.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

TEST(QuotedTextTest, ShowsTheStartOfALineAsUtf8) {
  const struct Case {
    std::string_view text;
    QuotedFrom from;
    std::string quoted;
  } cases[] = {
      {"Unit 1\n", QuotedFrom::kShiftJis, "Unit 1"},
      {"\r\n", QuotedFrom::kShiftJis, ""},
      // りんご in Shift_JIS, and a lead byte with no trail.
      {"\x82\xE8\x82\xF1\x82\xB2", QuotedFrom::kShiftJis,
       "\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94"},
      {"a\x82", QuotedFrom::kShiftJis, "a\xEF\xBF\xBD"},
      {"a\tb\rc", QuotedFrom::kShiftJis, "a b c"},
      {"123456789012345678901234", QuotedFrom::kShiftJis,
       "12345678901234567890..."},
      {"caf&#233;", QuotedFrom::kConvertedList, "caf\xC3\xA9"},
      {"caf&#233;", QuotedFrom::kShiftJis, "caf&#233;"},
      {"&#xyz; &#;", QuotedFrom::kConvertedList, "&#xyz; &#;"},
      {"\xEF\xBC\x91\xEF\xBC\x95/x", QuotedFrom::kUtf8,
       "\xEF\xBC\x91\xEF\xBC\x95/x"},
  };
  // No limit is passed, so the default of 20 holds: the 24 digits come back as their first twenty
  // and "...", while the shorter texts get no dots.
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedText(c.text, c.from), c.quoted)
        << testing::PrintToString(std::string(c.text));
  }
}

TEST(QuotedTextTest, CountsCharactersNotBytes) {
  // Twenty-one hiragana あ in Shift_JIS: twenty are shown.
  std::string text;
  // Two bytes a character, 42 in all: a limit counted in bytes would stop after ten.
  for (int i = 0; i < 21; ++i) text += "\x82\xA0";
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "\xE3\x81\x82";
  EXPECT_EQ(QuotedText(text, QuotedFrom::kShiftJis), twenty + "...");
}

}  // namespace
}  // namespace tangocho
