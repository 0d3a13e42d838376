#ifndef TANGOCHO_PAGES_MODERN_TEXT_H_
#define TANGOCHO_PAGES_MODERN_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// The modern pages' text is UTF-8. An entry's fields come from the list
// as the classic pages have them (Shift_JIS, character references for
// what Shift_JIS cannot hold, mark-up as the list wrote it).

// A field as the modern pages show it: decoded from Shift_JIS as
// browsers decode it (bytes that are not Shift_JIS become U+FFFD;
// references stay references, which browsers show as the character, but
// for "&#65533;", which becomes U+FFFD itself), without the blanks and
// line ends around it. A missing field is empty.
std::string ModernField(std::optional<std::string_view> classic_field);
// The same, appended to `out`.
void AppendModernField(std::optional<std::string_view> classic_field,
                       std::string* out);

// Page mark-up as plain text, for a page's title and the index's rows,
// where no tag may stand (a link cannot hold a link): tags are dropped, a
// line break and any run of white space become one blank, and a '<' or
// '>' left over is escaped. Character references stay as they are.
std::string PlainText(std::string_view markup);
// The same, appended to `out`.
void AppendPlainText(std::string_view markup, std::string* out);

// Text (not mark-up) for a page: '&', '<', '>' and '"' escaped.
std::string EscapedText(std::string_view text);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_MODERN_TEXT_H_
