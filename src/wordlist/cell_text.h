#ifndef TANGOCHO_WORDLIST_CELL_TEXT_H_
#define TANGOCHO_WORDLIST_CELL_TEXT_H_

#include <string>
#include <string_view>

namespace tangocho {

// Appends a CSV or TSV cell as page text. A cell is text, not mark-up, so
// its own '&', '<' and '>' are written as "&amp;", "&lt;" and "&gt;" and
// "A<B" shows as written; a control character no page shows as it stands
// (IsReplacedControl) becomes U+FFFD's "&#65533;"; nothing else is
// changed. A cell of a Unicode
// list (`cell_is_utf8`, valid UTF-8) is escaped first and then made
// Shift_JIS, so the character references that Shift_JIS needs for what it
// cannot hold are never escaped themselves. A cell of a Shift_JIS list
// keeps its bytes (no byte of a double-byte character is '&', '<' or
// '>'), but for a byte 0x80 that starts a character, the C1 control
// U+0080 to browsers, which becomes U+FFFD's "&#65533;".
void AppendEscapedText(std::string_view cell, bool cell_is_utf8,
                    std::string* out);

// True when AppendEscapedText would append `cell` byte for byte, so the
// cell itself can stand for its page text, uncopied: it holds no '&', '<'
// or '>', no replaced control, and no byte 0x80 (Shift_JIS) or nothing
// but ASCII (UTF-8).
bool IsPageTextAsItStands(std::string_view cell, bool cell_is_utf8);

// Appends a CSV or TSV cell as the modern pages' text, UTF-8: its '&',
// '<' and '>' written as "&amp;", "&lt;" and "&gt;", a replaced control
// as U+FFFD, nothing else changed. A cell of a Shift_JIS list is decoded as browsers decode it,
// but for its malformed bytes and a byte 0x80 that starts a character
// (the C1 control U+0080), which become U+FFFD.
void AppendEscapedUtf8Text(std::string_view cell, bool cell_is_utf8,
                           std::string* out);

// True when AppendEscapedUtf8Text would append `cell` byte for byte: it
// holds no '&', '<', '>' or replaced control, and a Shift_JIS cell
// nothing but ASCII.
bool IsUtf8TextAsItStands(std::string_view cell, bool cell_is_utf8);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_CELL_TEXT_H_
