#include "wordlist/entry_number.h"

#include <charconv>

#include "wordlist/white_space.h"

namespace tangocho {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the parts of a number stand in a text, as the conversion reads
// it: white space, one sign, then the digits from `digits` to `end`.
struct NumberScan {
  bool negative = false;
  size_t digits = 0;
  size_t end = 0;

  bool has_digits() const { return end > digits; }
};

NumberScan Scan(std::string_view text) {
  NumberScan scan;
  size_t pos = 0;
  while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    scan.negative = text[pos] == '-';
    ++pos;
  }
  scan.digits = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  scan.end = pos;
  return scan;
}

}  // namespace

int32_t ParseEntryNumber(std::string_view text) {
  const NumberScan scan = Scan(text);
  // Unsigned arithmetic gives the two's-complement wrap without overflow.
  uint32_t value = 0;
  for (size_t pos = scan.digits; pos < scan.end; ++pos) {
    value = value * 10u + static_cast<uint32_t>(text[pos] - '0');
  }
  if (scan.negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

int32_t EntryNumberOf(std::optional<std::string_view> first_field) {
  return first_field ? ParseEntryNumber(*first_field) : 0;
}

NumberText JudgeNumberText(std::string_view text) {
  const NumberScan scan = Scan(text);
  if (!scan.has_digits()) return NumberText::kNoDigits;
  size_t pos = scan.end;
  while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;
  if (pos != text.size()) return NumberText::kNotAlone;
  // The value stops growing past the limit, so no count of digits can
  // overflow it.
  const uint64_t limit =
      scan.negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  uint64_t value = 0;
  for (pos = scan.digits; pos < scan.end && value <= limit; ++pos) {
    value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
  }
  return value > limit ? NumberText::kTooLarge : NumberText::kAlone;
}

std::string EntryNumberText(int32_t number) {
  // What "%03d" writes, without the cost of a printf for every page: the
  // sign counts towards the three places.
  const bool negative = number < 0;
  const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(number)
                                      : static_cast<uint32_t>(number);
  char digits[10];
  char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto count = static_cast<size_t>(end - digits);
  const size_t width = negative ? 2 : 3;
  std::string text;
  if (negative) text.push_back('-');
  if (count < width) text.append(width - count, '0');
  text.append(digits, count);
  return text;
}

}  // namespace tangocho
