#include "navigation/page_owners.h"

#include <algorithm>

namespace tangocho {

PageOwners::PageOwners(const NumberList& list_numbers)
    : list_numbers_(list_numbers), owns_(list_numbers.size(), false) {
  std::vector<uint32_t> order(list_numbers.size());
  for (uint32_t k = 0; k < order.size(); ++k) order[k] = k;
  // Stable: the entries of one number stay in list order.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return list_numbers[a] < list_numbers[b];
  });
  for (size_t i = 0; i < order.size(); ++i) {
    if (i + 1 == order.size() ||
        list_numbers[order[i + 1]] != list_numbers[order[i]]) {
      owns_[order[i]] = true;
      ++pages_;
    }
  }
}

}  // namespace tangocho
