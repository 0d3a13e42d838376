#ifndef TANGOCHO_PAGES_PAGE_TEXT_H_
#define TANGOCHO_PAGES_PAGE_TEXT_H_

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tangocho {

// Appends `text` with every LF written as CR LF; every other byte, a CR
// included, goes out as it stands. All output text passes through here,
// fixed lines and word-list fields alike.
void AppendText(std::string_view text, std::string* out);

// Appends a word-list field, or "(null)" in place of one the line lacks.
void AppendField(std::optional<std::string_view> field, std::string* out);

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

// A page template, made ready once so that each page is a few appends.
// Its lines, each followed by a line end, stand with every placeholder
// replaced: {product_title}, {version}, {credit}, {number}, {word}, {answer},
// {label} and {next}. Braces that do not spell one of these are copied as
// they stand. The fixed placeholders are filled in when the template is
// made, which leaves the fixed text between the per-page values in a few
// long runs.
class PageTemplate {
 public:
  // The lines of `parts`, one part after the other.
  explicit PageTemplate(
      std::initializer_list<std::span<const std::string_view>> parts);

  // Appends the page with the placeholders standing for `values`.
  void Render(const PageValues& values, std::string* out) const;

 private:
  enum class Slot { kEnd, kNumber, kWord, kAnswer, kLabel, kNext };

  // Fixed text, then the value of one per-page placeholder (none after
  // the last piece).
  struct Piece {
    std::string text;
    Slot slot;
  };

  static std::optional<Slot> SlotNamed(std::string_view key);
  // The bytes Render appends for `values`.
  size_t RenderedSize(const PageValues& values) const;
  void AddLine(std::string_view line, std::string* text);

  std::vector<Piece> pieces_;
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_PAGE_TEXT_H_
