#ifndef TANGOCHO_WORDLIST_SHIFT_JIS_H_
#define TANGOCHO_WORDLIST_SHIFT_JIS_H_

#include <string>
#include <string_view>

namespace tangocho {

// Appends `code_point` as the pages' Shift_JIS: the WHATWG Shift_JIS
// encoder (the one browsers use), so the page shows the same character in
// every browser, with two changes that keep what is shown what was written:
// - U+00A5 (¥), U+203E (‾) and U+2212 (−) are written as the references
//   "&#165;", "&#8254;" and "&#8722;", not as '\', '~' and the full-width
//   minus the WHATWG encoder turns them into;
// - a code point Shift_JIS cannot hold (é, emoji, U+301C, anything past
//   U+FFFF, a lone surrogate) is written as a decimal character reference
//   "&#NNN;", which browsers show as the character.
// ASCII, '<', '>', '&' and '"' included, is copied as it is: mark-up in a
// field stays mark-up.
void AppendShiftJis(char32_t code_point, std::string* out);

// Appends the text of the Shift_JIS `bytes` to `utf8_out` as UTF-8, decoded
// as browsers decode it (0x80 is U+0080, 0xA1 to 0xDF are the half-width
// katakana, the user-defined area goes to U+E000 onwards). Each error the
// WHATWG decoder reports becomes one U+FFFD; an ASCII byte after a lead it
// cannot pair with is read again as a character of its own. Returns false
// when there was any error.
bool DecodeShiftJis(std::string_view bytes, std::string* utf8_out);

// True when DecodeShiftJis would find no error in `bytes`.
bool IsValidShiftJis(std::string_view bytes);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHIFT_JIS_H_
