/*
 * Renders the index page from arrays of lines, each made into a template once and kept for later
 * calls. The cells depend only on their positions in the whole list, so the caller may cut the
 * list into blocks of any size and append them between one head and one tail.
 */
#include "pages/index_page.h"

#include "pages/page_text.h"
#include "wordlist/cell_text.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// The page has no body start tag: the table follows the head directly.
constexpr std::string_view kIndexStart[] = {
    R"(<html>)",
    R"(<head>)",
};

// Kept apart from the lines before and after it, so that a title from the options can take its
// place.
constexpr std::string_view kIndexTitle[] = {R"(<title>Question List</title>)"};

constexpr std::string_view kIndexHead[] = {
    R"(<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">)",
    R"(<link rel="stylesheet" href="english.css" type="text/css">)",
    R"(</head>)",
    R"(<table width="600" border="1" cellpadding="2" cellspacing="0" bordercolor="#666666">)",
    R"(  <tr bgcolor="#CCCC99"> )",
    R"(    <td colspan="10" height="2"> )",
    R"(      <p>{product_title} version {version}</p>)",
    R"(    </td>)",
    R"(  </tr>)",
};

constexpr std::string_view kRowStart[] = {R"(  <tr>)"};

constexpr std::string_view kCell[] = {
    R"(    <td> )",
    R"(      <p align="center"><a href="./word-{number}q.html">{number}</a></p>)",
    R"(    </td>)",
};

constexpr std::string_view kRowEnd[] = {R"(  </tr>)"};

// The table's end tag also ends a last row that was left open, as HTML lets a row's own end tag be
// omitted.
constexpr std::string_view kIndexTail[] = {
    R"(</table>)",
    R"(<br>)",
    R"(</body>)",
    R"(</html>)",
};

}  // namespace

void RenderIndexHead(const PageOptions& options, std::string* out) {
  static const PageTemplate kStart({kIndexStart});
  static const PageTemplate kTitle({kIndexTitle});
  static const PageTemplate kHead({kIndexHead});
  kStart.Render(PageValues{}, out);
  if (options.title) {
    // Text, in the pages' Shift_JIS: what it cannot hold as references.
    std::string title = "<title>";
    // Only the title's own text is escaped; the tags are put around it as mark-up.
    AppendEscapedText(*options.title, /*cell_is_utf8=*/true, &title);
    title += "</title>\n";
    AppendText(title, out);
  } else {
    kTitle.Render(PageValues{}, out);
  }
  kHead.Render(PageValues{}, out);
}

void RenderIndexCells(std::span<const int32_t> numbers, size_t first, size_t last,
                      std::string* out) {
  static const PageTemplate kRowStartLine({kRowStart});
  static const PageTemplate kCellLines({kCell});
  static const PageTemplate kRowEndLine({kRowEnd});
  // `last` may lie past the end, so a caller can step by a fixed block: positions 30 to 40 of 37
  // numbers stop after 36.
  for (size_t p = first; p < last && p < numbers.size(); ++p) {
    std::string number = EntryNumberText(numbers[p]);
    PageValues values;
    values.number = number;
    // `p` counts from the start of the list, not of the block. 25 numbers open rows at 0, 10 and
    // 20 and close them after 9 and 19, which leaves the third open.
    if (p % 10 == 0) kRowStartLine.Render(values, out);
    kCellLines.Render(values, out);
    if (p % 10 == 9) kRowEndLine.Render(values, out);
  }
}

void RenderIndexTail(std::string* out) {
  static const PageTemplate kTail({kIndexTail});
  kTail.Render(PageValues{}, out);
}

}  // namespace tangocho
