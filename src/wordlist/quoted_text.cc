/*
 * Turns a piece of list text into a short quote in UTF-8 on one line. The text becomes code points
 * in between, so that references, line ends and the length limit work on whole characters.
 */
#include "wordlist/quoted_text.h"

#include "wordlist/shift_jis.h"
#include "wordlist/unicode_decoder.h"
#include "wordlist/utf8.h"

namespace tangocho {

namespace {

// The code points of UTF-8 `text`, which is valid.
std::u32string CodePoints(std::string_view utf8) {
  std::u32string code_points;
  Utf8Decoder decoder;
  auto keep = [&code_points](char32_t c, bool) { code_points.push_back(c); };
  decoder.Feed(utf8, keep);
  decoder.Finish(keep);
  return code_points;
}

// Replaces each "&#NNN;" by the character it stands for.
std::u32string WithReferencesResolved(const std::u32string& text) {
  std::u32string resolved;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'&' && i + 2 < text.size() && text[i + 1] == U'#') {
      size_t end = i + 2;
      uint32_t value = 0;
      // Takes eight digits at most, so the value stays below 100000000 and fits 32 bits.
      while (end < text.size() && end < i + 10 && text[end] >= U'0' &&
             text[end] <= U'9') {
        value = value * 10 + (text[end] - U'0');
        ++end;
      }
      // "&#12354;" becomes U+3042; a surrogate, a value past U+10FFFF or a missing semicolon
      // leaves the text as it stands.
      if (end > i + 2 && end < text.size() && text[end] == U';' &&
          value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
        resolved.push_back(static_cast<char32_t>(value));
        // Goes on after the semicolon, so a resolved character never starts another reference:
        // "&#38;#65;" gives "&#65;".
        i = end;
        continue;
      }
    }
    resolved.push_back(text[i]);
  }
  return resolved;
}

}  // namespace

std::string QuotedText(std::string_view text, QuotedFrom from,
                       size_t max_characters) {
  std::string utf8;
  if (from == QuotedFrom::kUtf8) {
    utf8 = text;
  } else {
    DecodeShiftJis(text, &utf8);
  }
  std::u32string characters = CodePoints(utf8);
  if (from == QuotedFrom::kConvertedList) {
    characters = WithReferencesResolved(characters);
  }
  // Comes after the references, so a line end written as one goes too, and before the count, so it
  // never brings on the dots.
  while (!characters.empty() &&
         (characters.back() == U'\n' || characters.back() == U'\r')) {
    characters.pop_back();
  }
  std::string quoted;
  for (size_t i = 0; i < characters.size() && i < max_characters; ++i) {
    char32_t c = characters[i];
    AppendUtf8(c < 0x20 || c == 0x7F ? U' ' : c, &quoted);
  }
  // The dots come on top of the limit: with 3, "abcd" gives "abc...".
  if (characters.size() > max_characters) quoted += "...";
  return quoted;
}

}  // namespace tangocho
