#ifndef TANGOCHO_PAGES_DRILL_SCRIPTS_H_
#define TANGOCHO_PAGES_DRILL_SCRIPTS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "pages/ui_language.h"

namespace tangocho {

// The modern pages' drill: classic scripts written beside the pages, which
// load them, each `defer`, in this order: the interface texts, the drill
// in the address, FSRS, the schedule, storage, what every page shares,
// the index's behaviour and the word page's. The index does not load the
// word page's, nor a word page the index's. The texts are written from
// the table of interface texts in the site's language; the others are
// files of src/pages/assets/ built into the program. The drill's other
// directions and modes are two scripts no page names: the word page's
// script loads them where the drill asks for them, so a drill that shows
// the word and its answer loads no more than it did.

// Which pages load a script: every page, the index, a word page, or none
// by its mark-up (the word page's script loads it when needed).
enum class ScriptPages : uint8_t { kEvery, kIndexOnly, kWordOnly, kOnDemand };

struct DrillScript {
  std::string_view name;   // the file's name in the site's folder
  std::string_view bytes;  // the whole file
  ScriptPages pages = ScriptPages::kEvery;
};

// Every script of a site in `language`, in the order the pages load them.
std::span<const DrillScript> DrillScripts(UiLanguage language);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_SCRIPTS_H_
