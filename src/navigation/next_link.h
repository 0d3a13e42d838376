#ifndef TANGOCHO_NAVIGATION_NEXT_LINK_H_
#define TANGOCHO_NAVIGATION_NEXT_LINK_H_

#include <cstddef>
#include <cstdint>
#include <optional>

#include "wordlist/list_entry.h"

namespace tangocho {

// The entry number the answer page at page-pass position `k` links NEXT
// to: the number of the following entry as the number pass saw it,
// whatever its value, so the walk follows list order. Numbers are
// compared, not positions: an entry whose number is the last entry's
// number gets no link, wherever it stands. An entry the number pass saw
// nothing after (the list grew between the passes) gets no link either,
// so the walk never leaves the list.
std::optional<int32_t> NextEntryNumber(int32_t number, size_t k,
                                       const NumberList& list_numbers);

}  // namespace tangocho

#endif  // TANGOCHO_NAVIGATION_NEXT_LINK_H_
