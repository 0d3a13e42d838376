#ifndef TANGOCHO_PAGES_SHEET_SCRIPTS_H_
#define TANGOCHO_PAGES_SHEET_SCRIPTS_H_

#include <string>
#include <string_view>

#include "pages/modern_pages.h"

namespace tangocho {

// The scripts of the sheets and of sharing the site, beside the drill's:
// classic scripts written beside the pages, loaded `defer` in this order
// after drill_texts.js (the interface texts). The handout loads the QR
// code library and share.js; the test sheet and the cards those and the
// list's entries (sheet_words.js) and sheets.js, which sets them as the
// teacher chooses; the index share.js alone, which loads the library
// when it is asked for a code. The word pages load none of them.
inline constexpr std::string_view kQrCodeScriptName = "qrcode.js";
inline constexpr std::string_view kShareScriptName = "share.js";
inline constexpr std::string_view kSheetWordsScriptName = "sheet_words.js";
inline constexpr std::string_view kSheetsScriptName = "sheets.js";

// The files' bytes: src/pages/assets/ and third_party/qrcode-generator/,
// which the build embeds (cmake/embed_assets.cmake).
extern const std::string_view kQrCodeScript;
extern const std::string_view kShareScript;
extern const std::string_view kSheetsScript;

// sheet_words.js is written by the program as a head, a row for each
// entry in list order (the entries that have a page) and a tail: an
// array of [number, word, answer, label], each the plain text the index
// shows (character references stand as they are), in single quotes.
void RenderSheetWordsHead(std::string* out);
void RenderSheetWordsRow(const ModernEntry& entry, std::string* out);
void RenderSheetWordsTail(std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_SHEET_SCRIPTS_H_
