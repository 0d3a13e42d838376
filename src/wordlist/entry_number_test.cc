/*
 * Checks by table how a list line's first field becomes an entry number, how well its text states
 * that number, and how a number is written back. Parsing never fails and wraps modulo 2^32, so
 * judging is what tells a wrapped or partly read value from a sound one. The tables for both
 * therefore share inputs such as "12abc", "1 2" and 2147483648.
 */
#include "wordlist/entry_number.h"

#include <gtest/gtest.h>

#include <climits>

namespace tangocho {
namespace {

TEST(ParseEntryNumberTest, ConvertsLikeAtoiWithWrapAround) {
  struct Case {
    std::string_view text;
    int32_t number;
  };
  // Only one sign is taken and digits must follow it at once, so "- 5" and "+-5" give 0. The minus
  // is applied after the digits have wrapped: "-4294967295" builds 2^32 - 1, whose negation modulo
  // 2^32 is 1.
  const Case cases[] = {
      {"12", 12},
      {" 12", 12},
      {"\t\n\v\f\r 9", 9},
      {"007", 7},
      {"-3", -3},
      {"+5", 5},
      {"12abc", 12},
      {"1 2", 1},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"- 5", 0},
      {"+-5", 0},
      {"x12", 0},
      {"12\n", 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", INT32_MIN},      // one past the top wraps to the bottom
      {"4294967297", 1},              // 2^32 + 1
      {"99999999999", 1215752191},    // 99999999999 mod 2^32
      {"-4294967295", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseEntryNumber(c.text), c.number) << "text: " << c.text;
  }
}

TEST(ParseEntryNumberTest, StopsAtTheEndOfTheViewNotAtANul) {
  // A field is a view into the line; digits past its end are not its own.
  std::string_view line = "12345";
  EXPECT_EQ(ParseEntryNumber(line.substr(0, 2)), 12);
}

TEST(EntryNumberOfTest, AbsentFirstFieldGivesZero) {
  EXPECT_EQ(EntryNumberOf(std::nullopt), 0);
  EXPECT_EQ(EntryNumberOf(std::string_view("42")), 42);
}

// What follows the digits is judged before their size, so the long run ending in "x" is kNotAlone,
// not kTooLarge.
TEST(JudgeNumberTextTest, TellsANumberThatStandsAlone) {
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
    EXPECT_EQ(JudgeNumberText(c.text), c.judged)
        << testing::PrintToString(std::string(c.text));
  }
}

// A minus leaves two places for digits: -5 pads to "05" after the sign, while -42 needs no zero.
TEST(EntryNumberTextTest, PadsToThreeWithTheSignInsideTheWidth) {
  const struct {
    int32_t number;
    std::string_view text;
  } cases[] = {
      {0, "000"},      {7, "007"},        {42, "042"},
      {999, "999"},    {1234, "1234"},    {-5, "-05"},
      {-42, "-42"},    {-100, "-100"},    {INT32_MAX, "2147483647"},
      {INT32_MIN, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryNumberText(c.number), c.text);
}

}  // namespace
}  // namespace tangocho
