#ifndef TANGOCHO_PAGES_CARD_SHEETS_H_
#define TANGOCHO_PAGES_CARD_SHEETS_H_

#include <cstddef>
#include <string>

#include "pages/modern_pages.h"

namespace tangocho {

// The cut-out cards of cards.html: ten to a sheet, two across and five
// down, each sheet of fronts (the number, the word and the label)
// followed by its sheet of backs (the number and the answer). A back row holds its two
// cards the other way round, so that printed on both sides, flipped on
// the long edge, each answer lands behind its word. Fed the entries one
// at a time; a sheet goes out as soon as it is full.
class CardSheets {
 public:
  static constexpr size_t kCardsPerSheet = 10;

  // Appends the entry's card, and the sheet pair it fills, to `out`.
  void Add(const ModernSite& site, const ModernEntry& entry,
           std::string* out);
  // Appends the last sheet pair, where cards are left over.
  void Finish(const ModernSite& site, std::string* out);

 private:
  void AppendSheets(const ModernSite& site, std::string* out);

  size_t sheets_ = 0;  // the sheets of fronts written so far
  size_t cards_ = 0;   // the cards gathered for the next sheet
  std::string fronts_;
  std::string backs_;
  std::string left_back_;  // the back of a row's left card, until its right
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_CARD_SHEETS_H_
