#ifndef TANGOCHO_PAGES_LANGUAGE_H_
#define TANGOCHO_PAGES_LANGUAGE_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace tangocho {

// True when `tag` is a well-formed language tag as a page's lang
// attribute carries it: subtags of 1 to 8 ASCII letters or digits joined
// by '-', the first of letters only ("en", "ja", "pt-BR", "zh-Hant-TW").
bool IsLanguageTag(std::string_view tag);

// Guesses the language of one part of every entry (all the words, say)
// from its letters: more than half of them Latin is English, more than
// half kana or kanji is Japanese; otherwise no guess.
class LanguageGuess {
 public:
  // Counts the letters of `markup`, UTF-8 page mark-up: tags are not
  // counted, and a numeric character reference counts as the character
  // it stands for.
  void Add(std::string_view markup);

  // "en", "ja", or nullopt when neither holds more than half the letters.
  std::optional<std::string_view> Guess() const;

 private:
  void Count(char32_t c);

  uint64_t latin_ = 0;
  uint64_t japanese_ = 0;
  uint64_t letters_ = 0;  // of any script
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_LANGUAGE_H_
