#ifndef TANGOCHO_PAGES_LANGUAGE_H_
#define TANGOCHO_PAGES_LANGUAGE_H_

#include <cstddef>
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
// half kana or kanji is Japanese; otherwise no guess. The text counted is
// page mark-up: a tag is not counted, and a numeric character reference
// counts as the character it stands for.
class LanguageGuess {
 public:
  // Counts the letters of `markup`, in UTF-8.
  void Add(std::string_view markup);

  // "en", "ja", or nullopt when neither holds more than half the letters.
  std::optional<std::string_view> Guess() const;

 private:
  // Reads the next character of the mark-up.
  void Take(char32_t c);
  // The end of a text: what was held back to see how it goes on counts.
  void EndText();
  void Count(char32_t c);
  // Counts the well-formed characters at the start of `run`, a run of
  // bytes of 0x80 or more read in the text; returns the bytes they take.
  size_t CountWellFormed(std::string_view run);

  uint64_t latin_ = 0;
  uint64_t japanese_ = 0;
  uint64_t letters_ = 0;  // of any script

  // Where the reading stands between characters.
  enum class State : uint8_t {
    kText,
    kLessThan,   // after a '<': a tag if a letter, '/', '!' or '?' follows
    kTag,        // up to the next '>'
    kReference,  // after a '&': a reference if ';' ends a name
  };
  State state_ = State::kText;
  static constexpr size_t kLongestName = 32;
  char name_[kLongestName] = {};  // a reference's name so far
  size_t name_size_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_LANGUAGE_H_
