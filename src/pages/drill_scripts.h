#ifndef TANGOCHO_PAGES_DRILL_SCRIPTS_H_
#define TANGOCHO_PAGES_DRILL_SCRIPTS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "pages/ui_language.h"

namespace tangocho {

// The modern pages' drill: classic scripts written beside the pages, each
// loaded `defer`. Each page loads one file, joined as the program starts:
// the index index.js, a word page word.js. Each holds, in this order, the
// page's interface texts, the drill in the address, FSRS, the schedule,
// storage, what every page shares, and the page's own behaviour, so that
// the browser fetches and runs one script where it would take seven; each
// part stays a file of src/pages/assets/ of its own, tested and linted as
// such, and the site holds the shared parts once in each page's file and
// nowhere else. No page loads a script it does not run. The texts are
// written from the table of interface texts in the site's language
// (drill_texts_script.h); the others are files of src/pages/assets/ built
// into the program. What a page runs only on demand no page names, so a
// plain drill loads none of it: the index's script loads
// drill_progress.js and its texts on a press of Save, Load or Reset
// progress, and where the site is served sharing's texts with share.js;
// the word page's loads the other directions' and modes' texts and
// scripts where the drill asks for them. Each finds what the page's
// script made in globalThis.tangocho.

// Which pages load a script by their mark-up: the index, a word page, the
// sheets alone (every text, with sharing's), or none (another script
// loads it when needed).
enum class ScriptPages : uint8_t {
  kIndexOnly,
  kWordOnly,
  kSheets,
  kOnDemand
};

struct DrillScript {
  std::string_view name;   // the file's name in the site's folder
  std::string_view bytes;  // the whole file
  ScriptPages pages;       // which load it
};

// Every script of a site in `language`, in the order the pages load them.
std::span<const DrillScript> DrillScripts(UiLanguage language);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_SCRIPTS_H_
