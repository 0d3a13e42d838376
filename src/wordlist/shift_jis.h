#ifndef TANGOCHO_WORDLIST_SHIFT_JIS_H_
#define TANGOCHO_WORDLIST_SHIFT_JIS_H_

#include <cstddef>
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

// How many bytes AppendShiftJis appends for `code_point`: 1, 2, or the
// length of its reference. What a character takes of a classic line's 255
// bytes.
size_t ShiftJisSize(char32_t code_point);

// Appends the text of the Shift_JIS `bytes` to `utf8_out` as UTF-8, decoded
// as browsers decode it (0x80 is U+0080, 0xA1 to 0xDF are the half-width
// katakana, the user-defined area goes to U+E000 onwards). Each error the
// WHATWG decoder reports becomes one U+FFFD; an ASCII byte after a lead it
// cannot pair with is read again as a character of its own. Returns false
// when there was any error.
bool DecodeShiftJis(std::string_view bytes, std::string* utf8_out);

// True when DecodeShiftJis would find no error in `bytes`.
bool IsValidShiftJis(std::string_view bytes);

// The code point a lead byte and a trail byte stand for, or 0 when the
// pair is an error.
char32_t ShiftJisPairCodePoint(unsigned lead, unsigned trail);

// True for a byte that starts a character of two bytes.
constexpr bool IsShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Where the run of characters that starts at `from` with a byte of 0x80 or
// more ends: at the next ASCII byte that is a character of its own (a
// trail byte in the ASCII range goes with its lead), or at the end.
size_t EndOfNonAsciiRun(std::string_view bytes, size_t from);

// Decodes `bytes` as the WHATWG Shift_JIS decoder does, calling
// emit(code_point, false) for each character and emit(U+FFFD, true) for
// each error; stops as soon as emit returns false. Returns true when no
// error was found.
template <typename Emit>
bool ForEachShiftJisCharacter(std::string_view bytes, Emit emit) {
  bool valid = true;
  size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    char32_t code_point = 0;
    size_t used = 1;
    if (byte <= 0x80) {
      code_point = byte;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      code_point = 0xFF61 - 0xA1 + byte;
    } else if (byte <= 0x9F || (byte >= 0xE0 && byte <= 0xFC)) {  // leads
      if (i + 1 < bytes.size()) {
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        code_point = ShiftJisPairCodePoint(byte, trail);
        // A failed pair takes its trail with it unless the trail is
        // ASCII, which is read again as a character.
        if (code_point != 0 || trail >= 0x80) used = 2;
      }
    }
    // Only the byte 0x00 itself decodes to U+0000: 0 from a lead is an error.
    const bool error = code_point == 0 && byte != 0;
    i += used;
    if (error) valid = false;
    if (!emit(error ? char32_t{0xFFFD} : code_point, error)) break;
  }
  return valid;
}

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHIFT_JIS_H_
