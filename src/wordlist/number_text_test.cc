/*
 * Checks the verdicts from a table of texts, among them both ends of the 32-bit range and the
 * first value past each.
 */
#include "wordlist/number_text.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

TEST(JudgeNumberTextTest, TellsANumberThatStandsAlone) {
  // The last two rows differ only by an x, which turns kTooLarge into kNotAlone. Full-width digits
  // count as no digits in either encoding, because their first byte is not an ASCII digit.
  const struct Case {
    std::string_view text;
    NumberText judged;
  } cases[] = {
      {"12", NumberText::kAlone},
      {" -7 ", NumberText::kAlone},
      {"+3\n", NumberText::kAlone},
      {"007\r\n", NumberText::kAlone},
      {"2147483647", NumberText::kAlone},
      {"-2147483648", NumberText::kAlone},
      {"", NumberText::kNoDigits},
      {"\n", NumberText::kNoDigits},
      {"Unit 1", NumberText::kNoDigits},
      {"-", NumberText::kNoDigits},
      {"\xEF\xBC\x91\xEF\xBC\x95", NumberText::kNoDigits},  // "１５" in UTF-8
      {"\x82\x50\x82\x54", NumberText::kNoDigits},  // "１５" in Shift_JIS
      {"12abc", NumberText::kNotAlone},
      {"1 2", NumberText::kNotAlone},
      {"12.5", NumberText::kNotAlone},
      {"2147483648", NumberText::kTooLarge},
      {"-2147483649", NumberText::kTooLarge},
      {"3000000000", NumberText::kTooLarge},
      {"99999999999999999999999", NumberText::kTooLarge},
      {"99999999999999999999999x", NumberText::kNotAlone},
  };
  for (const Case& c : cases) {
    // Prints the text quoted and escaped, so that a failing row of a lone LF can be told from the
    // empty one.
    EXPECT_EQ(JudgeNumberText(c.text), c.judged)
        << testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace tangocho
