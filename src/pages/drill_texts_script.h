#ifndef TANGOCHO_PAGES_DRILL_TEXTS_SCRIPT_H_
#define TANGOCHO_PAGES_DRILL_TEXTS_SCRIPT_H_

#include <string>

#include "pages/ui_language.h"

namespace tangocho {

// Appends drill_texts.js in `language`, the first script the pages load:
// the texts of interface_texts.h the scripts read, as one object that the
// other scripts take as tangocho.texts (under Node, the module itself).
// Like the scripts built into the program, it starts with a byte order
// mark.
void AppendDrillTextsScript(UiLanguage language, std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_TEXTS_SCRIPT_H_
