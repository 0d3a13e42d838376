#ifndef TANGOCHO_PAGES_PAGE_TEXT_H_
#define TANGOCHO_PAGES_PAGE_TEXT_H_

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tangocho {

// Appends `text` with every LF written as CR LF; every other byte, a CR
// included, goes out as it stands. All output text passes through here,
// fixed lines and word-list fields alike.
void AppendText(std::string_view text, std::string* out);

// Appends a word-list field, or "(null)" in place of one the line lacks.
void AppendField(std::optional<std::string_view> field, std::string* out);

// An entry number as "%03d" writes it: at least three digits, zero-padded,
// a minus sign inside the width ("-05").
std::string EntryNumberText(int32_t number);

// A page file name made from "word-%03dq.html" or "word-%03da.html". Every
// 32-bit number fits, the longest being "word--2147483648q.html".
using PageName = std::array<char, 24>;
PageName MakePageName(const char* format, int32_t number);

// The values a page template's placeholders stand for.
struct PageValues {
  std::string_view number;  // the entry number, already as "%03d"
  std::optional<std::string_view> word;
  std::optional<std::string_view> answer;
  std::optional<std::string_view> label;
  std::string_view next;  // the NEXT link's entry number, as "%03d"
};

// Appends the template `lines`, each followed by a line end, with every
// placeholder replaced: {title}, {version}, {credit}, {number}, {word},
// {answer}, {label} and {next}. Braces that do not spell one of these are
// copied as they stand.
void RenderTemplate(std::span<const std::string_view> lines,
                    const PageValues& values, std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_PAGE_TEXT_H_
