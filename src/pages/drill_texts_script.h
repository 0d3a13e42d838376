#ifndef TANGOCHO_PAGES_DRILL_TEXTS_SCRIPT_H_
#define TANGOCHO_PAGES_DRILL_TEXTS_SCRIPT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "pages/ui_language.h"

namespace tangocho {

// The files of interface texts the program writes for the scripts, each
// the first script of the pages that load it, so that a page downloads
// the texts its own scripts show and no others: every text the scripts
// read (drill_texts.js, which the sheets load with sharing's, and the
// scripts' Node tests); the index's; those only the progress files read,
// which the index loads with drill_progress.js; those only sharing reads,
// which a served index loads with share.js; a word page's; and those only
// the drill's other modes read, which a word page loads with them.
enum class TextsFile : uint8_t {
  kEvery,
  kIndex,
  kProgress,
  kShare,
  kWord,
  kModes
};

// The file's name in the site's folder.
std::string_view TextsFileName(TextsFile file);

// Appends the texts file `file` in `language`: the texts of
// interface_texts.h its scripts read, as one object that the other
// scripts take as tangocho.texts (a later file adds to it; under Node,
// the module itself). Like the scripts built into the program, it starts
// with a byte order mark.
void AppendTextsScript(UiLanguage language, TextsFile file, std::string* out);

// drill_texts.js: every text the scripts read.
inline void AppendDrillTextsScript(UiLanguage language, std::string* out) {
  AppendTextsScript(language, TextsFile::kEvery, out);
}

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_TEXTS_SCRIPT_H_
