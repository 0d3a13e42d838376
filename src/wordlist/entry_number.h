#ifndef TANGOCHO_WORDLIST_ENTRY_NUMBER_H_
#define TANGOCHO_WORDLIST_ENTRY_NUMBER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// Converts the text of a line's first field to its entry number the way
// atoi does on common C libraries: leading white space (blank, tab, LF,
// VT, FF, CR) is skipped, one '+' or '-' is taken, then decimal digits up
// to the first non-digit. The value is built in 32 bits and wraps modulo
// 2^32 instead of overflowing, so any text gives a number and none fails.
int32_t ParseEntryNumber(std::string_view text);

// The entry number of a line whose first field may be absent; a line with
// no first field at all gets number 0, like a line with no digits.
int32_t EntryNumberOf(std::optional<std::string_view> first_field);

// How well the text an entry number is read from says the number.
enum class NumberText {
  kAlone,     // blanks, a sign, digits, blanks: the number and nothing else
  kNoDigits,  // no digits where the number should start: it reads as 0
  kNotAlone,  // digits with more after them ("12abc" reads as 12)
  kTooLarge,  // outside -2147483648..2147483647: it reads as a wrapped value
};

// Judges `text` as ParseEntryNumber reads it. White space after the
// digits, a line end included, still leaves the number standing alone.
NumberText JudgeNumberText(std::string_view text);

// An entry number as "%03d" writes it, on the pages and in messages: at
// least three digits, zero-padded, a minus sign inside the width ("-05").
std::string EntryNumberText(int32_t number);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_ENTRY_NUMBER_H_
