#ifndef TANGOCHO_WORDLIST_WHITE_SPACE_H_
#define TANGOCHO_WORDLIST_WHITE_SPACE_H_

namespace tangocho {

// The white space of C's isspace in the "C" locale: blank, tab, LF, VT,
// FF and CR. An entry number's text is read past it as atoi does, and a
// name typed at the prompt ends at it as scanf's "%s" does.
constexpr bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_WHITE_SPACE_H_
