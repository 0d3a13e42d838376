/*
 * Judges a number's text in one scan from left to right, where what remains after the digits and
 * closing blanks outranks the value's size.
 */
#include "wordlist/number_text.h"

#include <cstdint>

namespace tangocho {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberText JudgeNumberText(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size() || !IsDigit(text[pos])) return NumberText::kNoDigits;
  // The value stops growing past the limit, so no digit count overflows it.
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  uint64_t value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    // Digits past the limit are still stepped over, so text after them is found. Without a sign,
    // 214748364 is within the limit and a further 8 makes 2147483648, one too many; after a minus
    // it just fits.
    if (value <= limit) value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
  }
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  if (pos != text.size()) return NumberText::kNotAlone;
  return value > limit ? NumberText::kTooLarge : NumberText::kAlone;
}

}  // namespace tangocho
