/*
 * Files warnings under their kind as they arrive and puts them in order only when they are taken.
 */
#include "check/warning_collector.h"

#include <algorithm>
#include <utility>

namespace tangocho {

void WarningCollector::Add(WarningKind kind, uint32_t line, std::string text) {
  auto group = std::find_if(
      groups_.begin(), groups_.end(),
      [kind](const WarningGroup& g) { return g.kind == kind; });
  if (group == groups_.end()) {
    groups_.push_back({kind, {}, 0});
    // Adding to the vector may move its storage, so the iterator is taken anew.
    group = groups_.end() - 1;
  }
  // The first found of a kind are shown, the rest counted.
  if (group->shown.size() < WarningGroup::kMaxShown) {
    group->shown.push_back({line, std::move(text)});
  } else {
    // The text is dropped here: 25 warnings of a kind leave 10 shown and 15 counted.
    ++group->more;
  }
}

ListWarnings WarningCollector::Take() {
  for (WarningGroup& group : groups_) {
    std::stable_sort(group.shown.begin(), group.shown.end(),
                     [](const ListWarning& a, const ListWarning& b) {
                       return a.line < b.line;
                     });
  }
  std::stable_sort(groups_.begin(), groups_.end(),
                   [](const WarningGroup& a, const WarningGroup& b) {
                     // The order of the enumerators is the order of telling.
                     return a.kind < b.kind;
                   });
  ListWarnings warnings;
  // Leaves an empty vector behind, ready for another list.
  warnings.groups = std::exchange(groups_, {});
  return warnings;
}

}  // namespace tangocho
