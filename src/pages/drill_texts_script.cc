#include "pages/drill_texts_script.h"

#include "pages/append_pieces.h"
#include "pages/interface_texts.h"
#include "pages/single_quoted.h"

namespace tangocho {

namespace {

using namespace std::string_view_literals;

// What a texts file holds and how its head names it.
struct TextsFileParts {
  std::string_view name;
  std::string_view whose;  // "the drill's", "the index's" ...
  uint8_t read_by;         // the ScriptReaders bits of its texts
  uint8_t left_to;         // ... less those another file a page loads holds
};

constexpr uint8_t kEveryScript = kIndexScripts | kProgressScripts |
                                 kWordScripts | kModeScripts | kSheetScripts |
                                 kShareScripts;

// By TextsFile. The progress files' and sharing's come after the
// index's, the modes' after a word page's, which holds the texts both
// read.
constexpr TextsFileParts kTextsFiles[] = {
    {"drill_texts.js", "the drill's", kEveryScript, kNoScript},
    {"index_texts.js", "the index's", kIndexScripts, kNoScript},
    {"progress_texts.js", "the progress files'", kProgressScripts,
     kIndexScripts},
    {"share_texts.js", "sharing's", kShareScripts, kIndexScripts},
    {"word_texts.js", "a word page's", kWordScripts, kNoScript},
    {"mode_texts.js", "the other modes'", kModeScripts, kWordScripts},
};

const TextsFileParts& PartsOf(TextsFile file) {
  return kTextsFiles[static_cast<size_t>(file)];
}

constexpr std::string_view kHeadAfterName =
    " texts in the site's language, written by\n"
    "// tangocho from its table of interface texts; {name} is filled in.\n"
    "'use strict';\n"
    "\n"
    "(() => {\n"
    "  const texts = {\n"sv;

constexpr std::string_view kTail =
    "  };\n"
    "\n"
    "  if (typeof module === 'object') module.exports = texts;\n"
    // "?\?=": "??=" is read as a trigraph where those are still read.
    "  else Object.assign((globalThis.tangocho ?\?= {}).texts ?\?= {}, "
    "texts);\n"
    "})();\n"sv;

// Whether the file of `parts` holds the row `text`.
bool Holds(const TextsFileParts& parts, const InterfaceText& text) {
  return text.reader != TextReader::kPages &&
         (text.scripts & parts.read_by) != 0 &&
         (text.scripts & parts.left_to) == 0;
}

}  // namespace

std::string_view TextsFileName(TextsFile file) { return PartsOf(file).name; }

void AppendTextsScript(UiLanguage language, TextsFile file, std::string* out) {
  const TextsFileParts& parts = PartsOf(file);
  AppendPieces(out, "\xEF\xBB\xBF// "sv, parts.name, ": "sv, parts.whose,
               kHeadAfterName);
  for (size_t i = 0; i < std::size(kInterfaceTexts); ++i) {
    if (!Holds(parts, kInterfaceTexts[i])) continue;
    out->append("    "sv).append(kInterfaceTexts[i].key).append(": "sv);
    AppendSingleQuoted(UiText(language, i), out);
    out->append(",\n"sv);
  }
  out->append(kTail);
}

}  // namespace tangocho
