#ifndef TANGOCHO_PAGES_SHEET_PARTS_H_
#define TANGOCHO_PAGES_SHEET_PARTS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// The handout, the test sheet and the cards of a long list come in parts,
// each a page of at most kSheetPartEntries entries in list order, so no
// sheet grows into a page a browser chokes on or a printer runs for an
// hour; every part links to every other, so each entry stands on one.
// The first part keeps the sheet's own name (print.html), the others add
// their number (print-2.html, print-3.html ...). With its script a sheet
// offers the whole list whichever part it is.
inline constexpr size_t kSheetPartEntries = 500;

// The parts of a sheet of `pages` entries: at least one, empty or not.
constexpr size_t SheetPartCount(size_t pages) {
  return pages == 0 ? 1 : (pages + kSheetPartEntries - 1) / kSheetPartEntries;
}

// The sheets that come in parts, by the name of their first part's file
// without ".html".
inline constexpr std::string_view kHandoutStem = "print";
inline constexpr std::string_view kTestSheetStem = "test";
inline constexpr std::string_view kCardsStem = "cards";

// "print.html" for part 1 of `stem`, "print-2.html" for part 2 ...
std::string SheetPartName(std::string_view stem, size_t part);

// The part a file named `name` is of a sheet in parts, where that part
// is 2 or more and written as SheetPartName writes it; nullopt for any
// other name.
std::optional<size_t> SheetPartOf(std::string_view name);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_SHEET_PARTS_H_
