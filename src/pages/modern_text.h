#ifndef TANGOCHO_PAGES_MODERN_TEXT_H_
#define TANGOCHO_PAGES_MODERN_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// The modern pages' text is UTF-8. An entry's fields come from the list
// already decoded (FieldText::kUtf8): a slash list's as the mark-up it
// wrote, a CSV or TSV cell as text with its '&', '<' and '>' escaped.

// A field as the modern pages show it: without the blanks and line ends
// around it, and with a reference "&#65533;" as U+FFFD itself (what the
// classic pages write for what could not be read). A missing field is
// empty.
std::string ModernField(std::optional<std::string_view> field);
// The same, appended to `out`.
void AppendModernField(std::optional<std::string_view> field,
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
