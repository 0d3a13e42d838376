/*
 * Reads the digits of a numeric reference as hexadecimal after a leading x or X and as decimal
 * otherwise, giving up at the first character that is no digit of that base.
 */
#include "pages/character_reference.h"

#include <cstdint>

namespace tangocho {

std::optional<char32_t> ReferencedCharacter(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  // Eight digits cannot overflow `value`: FFFFFFFF just fits 32 bits. Leading zeros count towards
  // the eight.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  uint32_t value = 0;
  for (char d : digits) {
    uint32_t digit;
    if (d >= '0' && d <= '9') {
      digit = static_cast<uint32_t>(d - '0');
    } else if (hex && d >= 'a' && d <= 'f') {
      digit = static_cast<uint32_t>(d - 'a' + 10);
    } else if (hex && d >= 'A' && d <= 'F') {
      digit = static_cast<uint32_t>(d - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16 : 10) + digit;
  }
  if (value > 0x10FFFF) return std::nullopt;
  return static_cast<char32_t>(value);
}

}  // namespace tangocho
