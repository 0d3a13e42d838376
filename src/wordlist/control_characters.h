#ifndef TANGOCHO_WORDLIST_CONTROL_CHARACTERS_H_
#define TANGOCHO_WORDLIST_CONTROL_CHARACTERS_H_

#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// The control characters below U+0080 that a CSV or TSV cell or the
// site's title may hold and that the pages write as U+FFFD: NUL, the
// other C0 controls but tab, LF and CR, and DEL. Browsers show none of
// them as they stand (a NUL is dropped from a page's body yet shown as
// U+FFFD in its title), and no word list means one. Tab, LF and CR stay:
// they are blanks and line ends to HTML, and a quoted cell's own line
// breaks. Each of these is one byte in UTF-8 and in Shift_JIS alike,
// never part of another character.
constexpr bool IsReplacedControl(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// The first replaced control of `text` (UTF-8 or Shift_JIS), if any.
std::optional<char32_t> FirstReplacedControl(std::string_view text);

// `text`, UTF-8, with each replaced control as U+FFFD.
std::string ControlsReplaced(std::string_view text);

// "U+001B": how a warning names the character `c`.
std::string CharacterName(char32_t c);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_CONTROL_CHARACTERS_H_
