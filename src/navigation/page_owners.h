#ifndef TANGOCHO_NAVIGATION_PAGE_OWNERS_H_
#define TANGOCHO_NAVIGATION_PAGE_OWNERS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "wordlist/list_entry.h"

namespace tangocho {

// The position of the last entry of each number of `numbers` (the entry
// whose pages stand), ordered by number.
std::vector<uint32_t> PageOwnersByNumber(const NumberList& numbers);

// Which entry of a list writes the pages of its number: the last one with
// that number, whose pages are what a site of the list shows. Each page
// is then written once, so a re-run finds it unchanged and a fresh folder
// counts no page as unchanged.
class PageOwners {
 public:
  // `list_numbers` are the number pass's, in list order; kept by
  // reference.
  explicit PageOwners(const NumberList& list_numbers);

  // Whether the page pass's entry of `number` at list position `k` writes
  // its pages. An entry the number pass did not see as it is (the list
  // changed between the passes) writes them all the same.
  bool WritesPages(int32_t number, size_t k) const {
    return !SawAsIs(number, k) || owns_[k];
  }

  // Whether the number pass saw the page pass's entry of `number` at list
  // position `k` there too, as far as numbers tell.
  bool SawAsIs(int32_t number, size_t k) const {
    return k < list_numbers_.size() && list_numbers_[k] == number;
  }

  // Whether the number pass's entry at `k` owns its number's pages.
  bool Owns(size_t k) const { return owns_[k]; }
  size_t size() const { return owns_.size(); }
  // How many numbers have pages.
  size_t pages() const { return pages_; }

 private:
  const NumberList& list_numbers_;
  std::vector<bool> owns_;
  size_t pages_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_NAVIGATION_PAGE_OWNERS_H_
