#ifndef TANGOCHO_NAVIGATION_REACHABILITY_H_
#define TANGOCHO_NAVIGATION_REACHABILITY_H_

#include <cstdint>
#include <vector>

#include "wordlist/list_entry.h"

namespace tangocho {

// Where the entries whose pages are on disk stand, and which of them a
// learner reaches by starting at the first entry's question page and
// following ANSWER and NEXT.
struct Reachability {
  // The position of the entry that wrote each number's pages (the last
  // entry of the number: a later entry replaces an earlier one's pages),
  // in list order.
  std::vector<uint32_t> page_owners;
  // For each of `page_owners`, whether the walk reaches its pages.
  std::vector<bool> reached;
};

// Walks the site as its pages link: `page_numbers` are the entries'
// numbers in list order, `list_numbers` the number pass's, which the
// NEXT links were made from. Needs a few bytes an entry, so it stays
// small for lists of any length.
Reachability WalkFromTheFirstEntry(const NumberList& page_numbers,
                                   const NumberList& list_numbers);

}  // namespace tangocho

#endif  // TANGOCHO_NAVIGATION_REACHABILITY_H_
