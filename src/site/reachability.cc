/*
 * Follows the NEXT links from the list's first entry and marks which numbers the walk arrives at.
 * Repeated numbers are first reduced to one owner each, sorted by number so that a link's target
 * can be found by binary search. The walk then marks owners, and the result is two parallel
 * vectors in list order.
 */
#include "site/reachability.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "site/next_link.h"

namespace tangocho {

Reachability WalkFromTheFirstEntry(const NumberList& page_numbers,
                                   const NumberList& checked_numbers) {
  // Each number with the position of its last entry, by number.
  std::vector<std::pair<int32_t, size_t>> owners;
  for (size_t k = 0; k < page_numbers.size(); ++k) {
    owners.emplace_back(page_numbers[k], k);
  }
  // Stability keeps equal numbers in list order, so the last of each run is the latest entry: 5,
  // 3, 5 leaves (3, 1) and (5, 2).
  std::stable_sort(owners.begin(), owners.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<int32_t, size_t>> last_of_each;
  for (size_t i = 0; i < owners.size(); ++i) {
    if (i + 1 == owners.size() || owners[i + 1].first != owners[i].first) {
      last_of_each.push_back(owners[i]);
    }
  }
  auto owner_of = [&last_of_each](int32_t number) -> const std::pair<int32_t, size_t>* {
    auto found = std::lower_bound(
        last_of_each.begin(), last_of_each.end(), number,
        [](const auto& owner, int32_t n) { return owner.first < n; });
    return found != last_of_each.end() && found->first == number ? &*found
                                                                 : nullptr;
  };

  std::vector<bool> reached_number(last_of_each.size(), false);
  std::optional<int32_t> number;
  if (!page_numbers.empty()) number = page_numbers[0];
  while (number) {
    const auto* owner = owner_of(*number);
    if (!owner) break;  // a link to a page that was never written
    size_t index = static_cast<size_t>(owner - last_of_each.data());
    // Links can loop back; stopping at a number already marked bounds the walk to one step per
    // owner.
    if (reached_number[index]) break;
    reached_number[index] = true;
    number = NextEntryNumber(owner->first, owner->second, checked_numbers);
  }

  // Back into list order.
  std::vector<size_t> order(last_of_each.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Positions are distinct, so no ties arise.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return last_of_each[a].second < last_of_each[b].second;
  });
  Reachability reachability;
  for (size_t i : order) {
    reachability.page_owners.push_back(last_of_each[i].second);
    reachability.reached.push_back(reached_number[i]);
  }
  return reachability;
}

}  // namespace tangocho
