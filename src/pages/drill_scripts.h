#ifndef TANGOCHO_PAGES_DRILL_SCRIPTS_H_
#define TANGOCHO_PAGES_DRILL_SCRIPTS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "pages/ui_language.h"

namespace tangocho {

// The modern pages' drill: classic scripts written beside the pages, which
// load them, each `defer`, in this order: the page's interface texts, the
// drill in the address, FSRS, the schedule, storage, what every page
// shares, the index's behaviour and the word page's. The index does not
// load the word page's, nor a word page the index's, nor either the
// other's texts: each page loads only the scripts it runs. The texts are
// written from the table of interface texts in the site's language
// (drill_texts_script.h); the others are files of src/pages/assets/ built
// into the program. What a page runs only on demand no page names, so a
// plain drill loads none of it: the index's script loads
// drill_progress.js and its texts on a press of Save, Load or Reset
// progress, and where the site is served sharing's texts with share.js;
// the
// word page's loads the other directions' and modes' texts and scripts
// where the drill asks for them.

// Which pages load a script by their mark-up: every drill page, the
// index, a word page, the sheets alone (every text, with sharing's), or
// none (another script loads it when needed).
enum class ScriptPages : uint8_t {
  kEvery,
  kIndexOnly,
  kWordOnly,
  kSheets,
  kOnDemand
};

struct DrillScript {
  std::string_view name;   // the file's name in the site's folder
  std::string_view bytes;  // the whole file
  ScriptPages pages = ScriptPages::kEvery;
};

// Every script of a site in `language`, in the order the pages load them.
std::span<const DrillScript> DrillScripts(UiLanguage language);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_SCRIPTS_H_
