#ifndef TANGOCHO_WORDLIST_NUMBER_TEXT_H_
#define TANGOCHO_WORDLIST_NUMBER_TEXT_H_

#include <string_view>

namespace tangocho {

// How well the text an entry number is read from says the number.
enum class NumberText {
  kAlone,      // blanks, a sign, digits, blanks: the number and nothing else
  kNoDigits,   // no digits where the number should start: it reads as 0
  kNotAlone,   // digits with more after them ("12abc" reads as 12)
  kTooLarge,   // outside -2147483648..2147483647: it reads as a wrapped value
};

// Judges `text` as the entry number conversion reads it: white space
// (blank, tab, LF, VT, FF, CR) first, one sign, then digits. A line end
// after the digits counts as white space, so "12" + LF stands alone.
NumberText JudgeNumberText(std::string_view text);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_NUMBER_TEXT_H_
