#include "navigation/next_link.h"

namespace tangocho {

std::optional<int32_t> NextEntryNumber(int32_t number, size_t k,
                                       const NumberList& checked_numbers) {
  if (k + 1 >= checked_numbers.size()) return std::nullopt;
  if (number == checked_numbers.back()) return std::nullopt;
  return checked_numbers[k + 1];
}

}  // namespace tangocho
