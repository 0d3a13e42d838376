/*
 * Finds the last list position of each distinct entry number by sorting positions and keeping the
 * end of each run of equal numbers; the class holds the result as one flag per position and a
 * count.
 */
#include "navigation/page_owners.h"

#include <algorithm>

namespace tangocho {

std::vector<uint32_t> PageOwnersByNumber(const NumberList& numbers) {
  std::vector<uint32_t> owners(numbers.size());
  for (uint32_t k = 0; k < owners.size(); ++k) owners[k] = k;
  // Stable: the entries of one number stay in list order.
  std::stable_sort(owners.begin(), owners.end(), [&](uint32_t a, uint32_t b) {
    return numbers[a] < numbers[b];
  });
  // Numbers 5, 3, 5 sort to positions 1, 0, 2 and leave 1, 2. Compacting in place works because
  // kept never passes i.
  size_t kept = 0;
  for (size_t i = 0; i < owners.size(); ++i) {
    if (i + 1 == owners.size() ||
        numbers[owners[i + 1]] != numbers[owners[i]]) {
      owners[kept++] = owners[i];
    }
  }
  owners.resize(kept);
  return owners;
}

PageOwners::PageOwners(const NumberList& list_numbers)
    : list_numbers_(list_numbers), owns_(list_numbers.size(), false) {
  const std::vector<uint32_t> owners = PageOwnersByNumber(list_numbers);
  for (uint32_t owner : owners) owns_[owner] = true;
  pages_ = owners.size();
}

}  // namespace tangocho
