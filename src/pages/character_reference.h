#ifndef TANGOCHO_PAGES_CHARACTER_REFERENCE_H_
#define TANGOCHO_PAGES_CHARACTER_REFERENCE_H_

#include <optional>
#include <string_view>

namespace tangocho {

// The character a numeric reference's digits ("233", "x1F600", what
// stands between "&#" and ";") stand for, or nullopt when they spell none.
std::optional<char32_t> ReferencedCharacter(std::string_view digits);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_CHARACTER_REFERENCE_H_
