/*
 * Picks the NEXT target from the number pass's list.
 */
#include "navigation/next_link.h"

namespace tangocho {

std::optional<int32_t> NextEntryNumber(int32_t number, size_t k,
                                       const NumberList& list_numbers) {
  // Also keeps back() off an empty list; size() - 1 would wrap there.
  if (k + 1 >= list_numbers.size()) return std::nullopt;
  if (number == list_numbers.back()) return std::nullopt;
  return list_numbers[k + 1];
}

}  // namespace tangocho
