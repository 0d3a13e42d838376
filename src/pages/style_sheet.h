#ifndef TANGOCHO_PAGES_STYLE_SHEET_H_
#define TANGOCHO_PAGES_STYLE_SHEET_H_

#include <string_view>

namespace tangocho {

// The whole of "english.css": three rules, 190 bytes with their CR LF
// line ends. The second font family is "ＭＳ Ｐゴシック" in Shift_JIS.
inline constexpr std::string_view kStyleSheet =
    "p {  font-size: 12px; color: #000000}\r\n"
    "a {  font-size: 12px; color: #0000FF; text-decoration: none}\r\n"
    ".bigword {  font-family: \"Verdana\", "
    "\"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\"; "
    "font-size: 36pt; color: #000000}\r\n";

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_STYLE_SHEET_H_
