#ifndef TANGOCHO_WORDLIST_QUOTED_TEXT_H_
#define TANGOCHO_WORDLIST_QUOTED_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tangocho {

// What the text a message quotes is.
enum class QuotedFrom {
  kShiftJis,        // a Shift_JIS list's bytes as they stand
  kConvertedList,   // text this program made Shift_JIS from a Unicode list
  kUtf8,            // UTF-8 text
};

// The start of `text` for a message, as UTF-8: at most `max_characters`
// characters, with "..." after it when there was more. Bytes that are not
// text in its encoding show as U+FFFD; line ends, tabs and other control
// characters as blanks. In text converted from a Unicode list a
// character reference ("&#233;") is shown as the character it stands for.
std::string QuotedText(std::string_view text, QuotedFrom from,
                       size_t max_characters = 20);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_QUOTED_TEXT_H_
