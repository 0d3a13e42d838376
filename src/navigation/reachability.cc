#include "navigation/reachability.h"

#include <algorithm>
#include <optional>

#include "navigation/next_link.h"

namespace tangocho {

namespace {

// The position of the last entry of each number, ordered by number.
std::vector<uint32_t> PageOwnersByNumber(const NumberList& page_numbers) {
  std::vector<uint32_t> owners(page_numbers.size());
  for (uint32_t k = 0; k < owners.size(); ++k) owners[k] = k;
  // Stable: the entries of one number stay in list order.
  std::stable_sort(owners.begin(), owners.end(), [&](uint32_t a, uint32_t b) {
    return page_numbers[a] < page_numbers[b];
  });
  size_t kept = 0;
  for (size_t i = 0; i < owners.size(); ++i) {
    if (i + 1 == owners.size() ||
        page_numbers[owners[i + 1]] != page_numbers[owners[i]]) {
      owners[kept++] = owners[i];
    }
  }
  owners.resize(kept);
  return owners;
}

}  // namespace

Reachability WalkFromTheFirstEntry(const NumberList& page_numbers,
                                   const NumberList& list_numbers) {
  std::vector<uint32_t> owners = PageOwnersByNumber(page_numbers);
  auto owner_of = [&](int32_t number) -> std::optional<uint32_t> {
    auto found = std::lower_bound(
        owners.begin(), owners.end(), number,
        [&](uint32_t owner, int32_t n) { return page_numbers[owner] < n; });
    if (found == owners.end() || page_numbers[*found] != number) {
      return std::nullopt;
    }
    return *found;
  };

  std::vector<bool> reached(page_numbers.size(), false);
  std::optional<int32_t> number;
  if (!page_numbers.empty()) number = page_numbers[0];
  while (number) {
    std::optional<uint32_t> owner = owner_of(*number);
    // A link to a page never written, or back to one already seen (only
    // when the list changed between the passes), ends the walk.
    if (!owner || reached[*owner]) break;
    reached[*owner] = true;
    number = NextEntryNumber(*number, *owner, list_numbers);
  }

  Reachability reachability;
  std::sort(owners.begin(), owners.end());
  for (uint32_t owner : owners) reachability.reached.push_back(reached[owner]);
  reachability.page_owners = std::move(owners);
  return reachability;
}

}  // namespace tangocho
