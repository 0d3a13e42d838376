#include "pages/drill_texts_script.h"

#include <string_view>

#include "pages/interface_texts.h"

namespace tangocho {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kHead =
    "\xEF\xBB\xBF"
    "// drill_texts.js: the drill's texts in the site's language, written by\n"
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
    "  else (globalThis.tangocho ?\?= {}).texts = texts;\n"
    "})();\n"sv;

// `text`, plain text with no control character, in single quotes as a
// JavaScript string. UTF-8 stands as it is: the file's byte order mark
// tells the browser its encoding.
void AppendQuoted(std::string_view text, std::string* out) {
  out->push_back('\'');
  for (char c : text) {
    if (c == '\'' || c == '\\') out->push_back('\\');
    out->push_back(c);
  }
  out->push_back('\'');
}

}  // namespace

void AppendDrillTextsScript(UiLanguage language, std::string* out) {
  out->append(kHead);
  for (size_t i = 0; i < std::size(kInterfaceTexts); ++i) {
    if (kInterfaceTexts[i].reader == TextReader::kPages) continue;
    out->append("    "sv).append(kInterfaceTexts[i].key).append(": "sv);
    AppendQuoted(UiText(language, i), out);
    out->append(",\n"sv);
  }
  out->append(kTail);
}

}  // namespace tangocho
