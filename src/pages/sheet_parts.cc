/*
 * Makes the file names of a sheet's parts and reads the part number back from such a name, so both
 * functions must keep to one spelling.
 */
#include "pages/sheet_parts.h"

#include <algorithm>

namespace tangocho {

std::string SheetPartName(std::string_view stem, size_t part) {
  std::string name(stem);
  if (part > 1) name.append("-").append(std::to_string(part));
  return name.append(".html");
}

std::optional<size_t> SheetPartOf(std::string_view name) {
  constexpr std::string_view kEnd = ".html";
  for (const std::string_view stem :
       {kHandoutStem, kTestSheetStem, kCardsStem}) {
    // The size test comes before the index and leaves at least one character for the number:
    // "print-.html" is passed over.
    if (!name.starts_with(stem) || !name.ends_with(kEnd) ||
        name.size() <= stem.size() + 1 + kEnd.size() ||
        name[stem.size()] != '-') {
      continue;
    }
    const std::string_view digits = name.substr(
        stem.size() + 1, name.size() - stem.size() - 1 - kEnd.size());
    // No leading zero, no sign, and short enough not to overflow.
    if (digits.size() > 9 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    const size_t part = std::stoul(std::string(digits));
    // Part 1 carries no number, so "print-1.html" is not a name SheetPartName makes.
    if (part < 2) return std::nullopt;
    return part;
  }
  return std::nullopt;
}

}  // namespace tangocho
