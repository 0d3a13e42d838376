/*
 * Finds, replaces and names control characters byte by byte, with IsReplacedControl as the one
 * test of which count.
 */
#include "wordlist/control_characters.h"

#include <algorithm>
#include <cstdio>

namespace tangocho {

namespace {

bool IsReplacedControlByte(char c) {
  return IsReplacedControl(static_cast<unsigned char>(c));
}

}  // namespace

std::optional<char32_t> FirstReplacedControl(std::string_view text) {
  const auto at = std::find_if(text.begin(), text.end(), IsReplacedControlByte);
  if (at == text.end()) return std::nullopt;
  return static_cast<unsigned char>(*at);
}

std::string ControlsReplaced(std::string_view text) {
  std::string replaced;
  // Only a starting size: each replaced byte grows to three in UTF-8.
  replaced.reserve(text.size());
  for (char c : text) {
    if (IsReplacedControlByte(c)) {
      replaced += "\uFFFD";
    } else {
      replaced.push_back(c);
    }
  }
  return replaced;
}

std::string CharacterName(char32_t c) {
  // Eight hex digits at most, with "U+" and the final NUL, take 11 bytes.
  char name[16];
  (void)std::snprintf(name, sizeof name, "U+%04X",
                      static_cast<unsigned int>(c));
  return name;
}

}  // namespace tangocho
