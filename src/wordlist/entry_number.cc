#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

bool IsConversionSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

}  // namespace

int32_t ParseEntryNumber(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && IsConversionSpace(text[pos])) ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // Unsigned arithmetic gives the two's-complement wrap without overflow.
  uint32_t value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * 10u + static_cast<uint32_t>(text[pos] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

int32_t EntryNumberOf(std::optional<std::string_view> first_field) {
  return first_field ? ParseEntryNumber(*first_field) : 0;
}

}  // namespace tangocho
