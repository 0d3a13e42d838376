#ifndef TANGOCHO_PAGES_DRILL_SCRIPTS_H_
#define TANGOCHO_PAGES_DRILL_SCRIPTS_H_

#include <span>
#include <string_view>

namespace tangocho {

// The modern pages' drill: classic scripts (src/pages/assets/), built into
// the program and written beside the pages, which load them all, each
// `defer`, in this order: the interface texts, the drill in the address,
// the schedule, storage, what every page shares, the index's behaviour
// and the word page's.
struct DrillScript {
  std::string_view name;   // the file's name in the site's folder
  std::string_view bytes;  // the whole file
};

// Every script, in the order the pages load them.
std::span<const DrillScript> DrillScripts();

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_SCRIPTS_H_
