#include "pages/language.h"

#include <algorithm>

#include "pages/character_reference.h"
#include "wordlist/unicode_decoder.h"

namespace tangocho {

namespace {

bool IsAsciiLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsLatinLetter(char32_t c) {
  return IsAsciiLetter(c) ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x1E00 && c <= 0x1EFF) ||                      // Vietnamese...
         (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);  // full width
}

bool IsKanaOrKanji(char32_t c) {
  return (c >= 0x3041 && c <= 0x3096) || (c >= 0x309D && c <= 0x309F) ||  // hiragana
         (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) ||  // katakana
         (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F) ||
         (c >= 0x3005 && c <= 0x3007) ||                                  // 々 〆 〇
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||  // kanji
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Letters of the other scripts a word list is likely to hold, so that a
// list of Korean or Russian words is guessed as neither.
bool IsOtherLetter(char32_t c) {
  return (c >= 0x386 && c <= 0x3FF) ||    // Greek
         (c >= 0x400 && c <= 0x52F) ||    // Cyrillic
         (c >= 0x531 && c <= 0x587) ||    // Armenian
         (c >= 0x5D0 && c <= 0x5EA) ||    // Hebrew
         (c >= 0x620 && c <= 0x64A) ||    // Arabic
         (c >= 0x904 && c <= 0x939) ||    // Devanagari
         (c >= 0xE01 && c <= 0xE30) ||    // Thai
         (c >= 0x1100 && c <= 0x11FF) ||  // Hangul
         (c >= 0x3131 && c <= 0x318E) || (c >= 0xAC00 && c <= 0xD7A3);
}

}  // namespace

bool IsLanguageTag(std::string_view tag) {
  bool first = true;
  for (;;) {
    const size_t end = std::min(tag.find('-'), tag.size());
    const std::string_view subtag = tag.substr(0, end);
    if (subtag.empty() || subtag.size() > 8) return false;
    for (char c : subtag) {
      const auto letter = static_cast<char32_t>(static_cast<unsigned char>(c));
      if (!IsAsciiLetter(letter) && (first || !IsAsciiDigit(letter))) {
        return false;
      }
    }
    if (end == tag.size()) return true;
    tag.remove_prefix(end + 1);
    first = false;
  }
}

void LanguageGuess::Count(char32_t c) {
  if (IsLatinLetter(c)) {
    ++latin_;
  } else if (IsKanaOrKanji(c)) {
    ++japanese_;
  } else if (!IsOtherLetter(c)) {
    return;
  }
  ++letters_;
}

void LanguageGuess::Take(char32_t c) {
  switch (state_) {
    case State::kText:
      break;
    case State::kLessThan:
      if (IsAsciiLetter(c) || c == U'/' || c == U'!' || c == U'?') {
        state_ = State::kTag;
        return;
      }
      state_ = State::kText;  // a '<' of the text, no letter
      break;
    case State::kTag:
      if (c == U'>') state_ = State::kText;
      return;
    case State::kReference:
      if (c == U';' && name_size_ > 0) {
        // A named reference (&amp;) is no letter.
        if (name_[0] == '#') {
          if (auto referenced = ReferencedCharacter(
                  std::string_view(name_ + 1, name_size_ - 1))) {
            Count(*referenced);
          }
        }
        state_ = State::kText;
        return;
      }
      if (name_size_ < kLongestName &&
          (IsAsciiLetter(c) || IsAsciiDigit(c) ||
           (c == U'#' && name_size_ == 0))) {
        name_[name_size_++] = static_cast<char>(c);
        return;
      }
      EndText();  // no reference: its letters are text
      break;
  }
  if (c == U'<') {
    state_ = State::kLessThan;
  } else if (c == U'&') {
    state_ = State::kReference;
    name_size_ = 0;
  } else {
    Count(c);
  }
}

void LanguageGuess::EndText() {
  if (state_ == State::kReference) {
    for (size_t i = 0; i < name_size_; ++i) {
      Count(static_cast<unsigned char>(name_[i]));
    }
  }
  state_ = State::kText;
}

size_t LanguageGuess::CountWellFormed(std::string_view run) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(run.data());
  size_t i = 0;
  while (i < run.size()) {
    const unsigned char lead = bytes[i];
    const size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || i + size > run.size()) return i;
    char32_t c = lead & (0x7F >> size);
    for (size_t k = 1; k < size; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return i;
      c = c << 6 | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    const char32_t least = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return i;
    Count(c);
    i += size;
  }
  return i;
}

void LanguageGuess::Add(std::string_view markup) {
  Utf8Decoder decoder;
  auto take = [this](char32_t c, bool) { Take(c); };
  size_t i = 0;
  while (i < markup.size()) {
    const auto byte = static_cast<unsigned char>(markup[i]);
    // ASCII outside a tag or a reference, most of many lists, is counted
    // as it stands.
    if (byte < 0x80 && decoder.between_characters()) {
      if (state_ == State::kText && byte != '<' && byte != '&') {
        if (IsAsciiLetter(byte)) {
          ++latin_;
          ++letters_;
        }
      } else {
        Take(byte);
      }
      ++i;
      continue;
    }
    // The other characters, up to the next ASCII byte, in one go: in the
    // text, each well-formed one counts as it stands.
    size_t end = i + 1;
    while (end < markup.size() &&
           static_cast<unsigned char>(markup[end]) >= 0x80) {
      ++end;
    }
    if (state_ == State::kText && decoder.between_characters()) {
      i += CountWellFormed(markup.substr(i, end - i));
    }
    decoder.Feed(markup.substr(i, end - i), take);
    i = end;
  }
  decoder.Finish(take);
  EndText();
}

std::optional<std::string_view> LanguageGuess::Guess() const {
  if (latin_ * 2 > letters_) return "en";
  if (japanese_ * 2 > letters_) return "ja";
  return std::nullopt;
}

}  // namespace tangocho
