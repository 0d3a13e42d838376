#include "pages/index_page.h"

#include "pages/page_text.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// The page has no body start tag: the table follows the head directly.
constexpr std::string_view kIndexHead[] = {
    R"(<html>)",
    R"(<head>)",
    R"(<title>Question List</title>)",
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

constexpr std::string_view kIndexTail[] = {
    R"(</table>)",
    R"(<br>)",
    R"(</body>)",
    R"(</html>)",
};

}  // namespace

void RenderIndexHead(const PageOptions& /*options*/, std::string* out) {
  static const PageTemplate kHead({kIndexHead});
  kHead.Render(PageValues{}, out);
}

void RenderIndexCells(std::span<const int32_t> numbers, size_t first, size_t last,
                      std::string* out) {
  static const PageTemplate kRowStartLine({kRowStart});
  static const PageTemplate kCellLines({kCell});
  static const PageTemplate kRowEndLine({kRowEnd});
  for (size_t p = first; p < last && p < numbers.size(); ++p) {
    std::string number = EntryNumberText(numbers[p]);
    PageValues values;
    values.number = number;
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
