#include "navigation/reachability.h"

#include <algorithm>
#include <optional>

#include "navigation/next_link.h"
#include "navigation/page_owners.h"

namespace tangocho {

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
