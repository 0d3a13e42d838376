#ifndef TANGOCHO_PAGES_MODERN_PAGES_H_
#define TANGOCHO_PAGES_MODERN_PAGES_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/drill_attributes.h"
#include "pages/ui_language.h"

namespace tangocho {

// The modern page set: UTF-8 pages with LF line ends that read well on a
// phone and on paper and work from a folder or any server, with or
// without their scripts. A page for each entry, the index, the handout
// (print.html) and the test sheet (test.html) share one style sheet and
// load the drill's scripts (drill_scripts.h), which read the index and
// the word pages through the attributes of drill_attributes.h.

// One part of the sheets of a long list (sheet_parts.h): the numbers of
// its first and last entries, as "%03d" writes them, and how many it
// holds.
struct SheetPart {
  std::string first;
  std::string last;
  size_t entries = 0;
};

// What every page of a site shares.
struct ModernSite {
  std::string title;       // escaped text
  std::string title_text;  // the same as plain text: blanks collapsed
  // The languages of the words, the answers and the labels, where known.
  std::optional<std::string> word_lang;
  std::optional<std::string> answer_lang;
  std::optional<std::string> label_lang;
  // The language of the pages' own texts and of <html lang>.
  UiLanguage ui = UiLanguage::kEnglish;
  size_t pages = 0;  // how many entries have a page
  // The languages as every page writes them, ` lang="xx"`, or empty where
  // not known: made from the three above by MakeLangAttributes.
  std::string word_lang_attribute;
  std::string answer_lang_attribute;
  std::string label_lang_attribute;
  // The parts of the sheets, in order; one at least.
  std::vector<SheetPart> parts = {SheetPart{}};
};

// Makes the lang attributes of `site` from its languages, once they are
// set.
void MakeLangAttributes(ModernSite* site);

// One entry as the modern pages show it.
struct ModernEntry {
  std::string number;  // as "%03d" writes it
  // Page mark-up, UTF-8, a missing field empty.
  std::string word;
  std::string answer;
  std::string label;
  // The fields as plain text, for titles, the index (which carries the
  // answer for the filter), the drill's keys and the sheets' script.
  std::string word_text;
  std::string answer_text;
  std::string label_text;
  // How far the drill's key for the entry must go.
  KeyFields key_fields = KeyFields::kWord;
};

// "word-NNN.html", the page of the entry whose number reads `number`.
std::string ModernPageName(std::string_view number);
void AppendModernPageName(std::string_view number, std::string* out);

// Appends the page of `entry`, with Prev and Next leading to the pages of
// the numbers `prev` and `next` where there are such pages.
void RenderModernWordPage(const ModernSite& site, const ModernEntry& entry,
                          std::optional<std::string_view> prev,
                          std::optional<std::string_view> next,
                          std::string* out);

// The index, the handout, the test sheet and the cards come as a head, a
// row for each entry (for the cards, CardSheets' sheets), and a tail, so
// they can be written a block at a time. The sheets come in parts
// (sheet_parts.h): `part` is the part's index in ModernSite::parts.
//
// The index's rows stand in lists of kIndexPartRows, which the style sheet
// lets the browser leave unlaid while they are off screen: so a long
// index costs little more to show than a short one. A filter key that
// brings a list onto the screen draws that list whole in its frame: lists
// of 50 rows (four screens of a phone) keep it quick, where a hundred
// took half as long again, and no more lists than that, since a key that
// hides lists whole touches each (lists of 25 cost a key of a 100,000-row
// index a third more). `row` is the row's
// place among them, from 0.
inline constexpr size_t kIndexPartRows = 50;
void RenderModernIndexHead(const ModernSite& site, std::string* out);
void RenderModernIndexRow(const ModernSite& site, const ModernEntry& entry,
                          size_t row, std::string* out);
void RenderModernIndexTail(std::string* out);

void RenderHandoutHead(const ModernSite& site, size_t part,
                       std::string* out);
void RenderHandoutRow(const ModernSite& site, const ModernEntry& entry,
                      std::string* out);
void RenderTestSheetHead(const ModernSite& site, size_t part,
                         std::string* out);
void RenderTestSheetRow(const ModernSite& site, const ModernEntry& entry,
                        std::string* out);
// The tail of the handout and the test sheet.
void RenderSheetTail(std::string* out);
void RenderCardsHead(const ModernSite& site, size_t part, std::string* out);
void RenderCardsTail(std::string* out);

// The page the site's service worker answers with, offline, for a page it
// did not keep: the title, what happened, and a link to the index.
void RenderNotKeptPage(const ModernSite& site, std::string* out);

// The files' names.
inline constexpr std::string_view kModernIndexName = "index.html";
inline constexpr std::string_view kHandoutName = "print.html";
inline constexpr std::string_view kTestSheetName = "test.html";
inline constexpr std::string_view kCardsName = "cards.html";
inline constexpr std::string_view kModernStyleSheetName = "style.css";
// What lets the site be added to a phone's home screen and work offline
// (offline_files.h).
inline constexpr std::string_view kManifestName = "manifest.webmanifest";
inline constexpr std::string_view kSmallIconName = "icon-192.png";
inline constexpr std::string_view kLargeIconName = "icon-512.png";
inline constexpr std::string_view kOfflineScriptName = "offline.js";

// The whole of style.css (src/pages/assets/); the scripts are
// DrillScripts()'.
extern const std::string_view kModernStyleSheet;

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_MODERN_PAGES_H_
