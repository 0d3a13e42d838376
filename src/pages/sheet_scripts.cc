#include "pages/sheet_scripts.h"

namespace tangocho {

using namespace std::string_view_literals;

namespace {

// A byte a JavaScript string in single quotes cannot hold as it stands.
bool NeedsEscape(char c) {
  return c == '\'' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// `text` in single quotes as a JavaScript string: plain text, whose
// blanks are collapsed, but whose every control character is escaped
// all the same. UTF-8 stands as it is (the file starts with a byte order
// mark).
void AppendQuoted(std::string_view text, std::string* out) {
  out->push_back('\'');
  for (size_t from = 0; from < text.size();) {
    // The bytes that stand as they are, most of a field, in one append.
    size_t end = from;
    while (end < text.size() && !NeedsEscape(text[end])) ++end;
    out->append(text.substr(from, end - from));
    if (end == text.size()) break;
    const char c = text[end];
    if (c == '\'' || c == '\\') {
      out->push_back('\\');
      out->push_back(c);
    } else {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      out->append("\\x"sv);
      out->push_back(kHex[byte >> 4]);
      out->push_back(kHex[byte & 0xF]);
    }
    from = end + 1;
  }
  out->push_back('\'');
}

}  // namespace

void RenderSheetWordsHead(std::string* out) {
  out->append(
      "\xEF\xBB\xBF"
      "// sheet_words.js: the entries the test sheet and the cards are made\n"
      "// of, in list order: number, word, answer and label as the index\n"
      "// shows them. tangocho writes it with the pages.\n"
      "'use strict';\n"
      "\n"
      "(globalThis.tangocho ?\?= {}).sheetWords = [\n"sv);
}

void RenderSheetWordsRow(const ModernEntry& entry, std::string* out) {
  out->push_back('[');
  AppendQuoted(entry.number, out);
  out->push_back(',');
  AppendQuoted(entry.word_text, out);
  out->push_back(',');
  AppendQuoted(entry.answer_text, out);
  out->push_back(',');
  AppendQuoted(entry.label_text, out);
  out->append("],\n"sv);
}

void RenderSheetWordsTail(std::string* out) { out->append("];\n"sv); }

}  // namespace tangocho
