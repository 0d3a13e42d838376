#ifndef TANGOCHO_WORDLIST_WORD_ENTRY_H_
#define TANGOCHO_WORDLIST_WORD_ENTRY_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace tangocho {

// The four fields of one word-list line. The text fields point into the
// reader's line buffer and stay valid only until the next line is read.
// A field the line lacks is absent (std::nullopt), which is not the same
// as an empty field: an absent field is written as "(null)".
struct WordEntry {
  int32_t number = 0;
  std::optional<std::string_view> word;
  std::optional<std::string_view> answer;
  std::optional<std::string_view> label;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_WORD_ENTRY_H_
