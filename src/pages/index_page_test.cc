/*
 * Checks the index page by rendering it in blocks, as its writer may, and comparing the result
 * with bytes spelled out here, with the page the test support builds, or with counts of its row
 * lines.
 */
#include "pages/index_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/expected_pages.h"
#include "pages/page_text.h"
#include "wordlist/entry_number.h"

namespace tangocho {
namespace {

using testing::Contains;

// Renders the whole page, `block` cells at a time. `block` must be above zero, or the loop would
// never advance; the last block may reach past the end of the list. An empty list gives the head
// and the tail alone.
std::string Render(const std::vector<int32_t>& numbers, size_t block) {
  std::string page;
  RenderIndexHead({}, &page);
  for (size_t first = 0; first < numbers.size(); first += block) {
    RenderIndexCells(numbers, first, first + block, &page);
  }
  RenderIndexTail(&page);
  return page;
}

std::vector<int32_t> Numbers(int count) {
  std::vector<int32_t> numbers;
  for (int i = 1; i <= count; ++i) numbers.push_back(i);
  return numbers;
}

// The page's lines, each without its CR LF.
std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  // The loop's condition sets `end` and stops when no CR LF is left, so text after the last one
  // would be dropped.
  for (size_t start = 0, end; (end = page.find("\r\n", start)) !=
                              std::string::npos;
       start = end + 2) {
    lines.push_back(page.substr(start, end - start));
  }
  return lines;
}

// The numbers as the pages write them, 42 as 042, which is the form expected::IndexPage takes.
std::vector<std::string> Texts(const std::vector<int32_t>& numbers) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (int32_t n : numbers) texts.push_back(EntryNumberText(n));
  return texts;
}

// Two entries, every byte spelled out: one open row with two cells.
constexpr char kIndexOf42And42[] =
    "<html>\r\n"
    "<head>\r\n"
    "<title>Question List</title>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\r\n"
    "<link rel=\"stylesheet\" href=\"english.css\" type=\"text/css\">\r\n"
    "</head>\r\n"
    "<table width=\"600\" border=\"1\" cellpadding=\"2\" cellspacing=\"0\" bordercolor=\"#666666\">\r\n"
    "  <tr bgcolor=\"#CCCC99\"> \r\n"
    "    <td colspan=\"10\" height=\"2\"> \r\n"
    "      <p>\x82\xD9\x82\xB5\x82\xBC\x82\xE7\x8E\xAE"
    "HTML\x89\x70\x92\x50\x8C\xEA\x92\xA0 version 1.00</p>\r\n"
    "    </td>\r\n"
    "  </tr>\r\n"
    "  <tr>\r\n"
    "    <td> \r\n"
    "      <p align=\"center\"><a href=\"./word-042q.html\">042</a></p>\r\n"
    "    </td>\r\n"
    "    <td> \r\n"
    "      <p align=\"center\"><a href=\"./word-042q.html\">042</a></p>\r\n"
    "    </td>\r\n"
    "</table>\r\n"
    "<br>\r\n"
    "</body>\r\n"
    "</html>\r\n";

// A number listed twice keeps both its cells. The second check holds the support's page to the
// same bytes, so that the comparisons with it in the next test rest on a known page.
TEST(IndexPageTest, DuplicateEntriesByteForByte) {
  EXPECT_EQ(Render({42, 42}, 500), kIndexOf42And42);
  EXPECT_EQ(expected::IndexPage({"042", "042"}), kIndexOf42And42);
}

TEST(IndexPageTest, RowsOfTenWithTheLastRowLeftOpen) {
  // No row at all, one cell, the counts on either side of a full row, a third row half full, and
  // three full rows with none left open.
  for (int count : {0, 1, 9, 10, 11, 25, 30}) {
    std::vector<int32_t> numbers = Numbers(count);
    EXPECT_EQ(Render(numbers, 500), expected::IndexPage(Texts(numbers)))
        << "count " << count;
  }
}

TEST(IndexPageTest, RowCountsFollowTheCount) {
  const struct {
    int count;
    // A row closes only when full, so 25 entries open three and close two.
    size_t opened, closed;
  } cases[] = {{0, 0, 0}, {10, 1, 1}, {11, 2, 1}, {25, 3, 2}, {1200, 120, 120}};
  for (const auto& c : cases) {
    const std::vector<std::string> lines = Lines(Render(Numbers(c.count), 500));
    // Whole lines are compared, so the top bar's opening line, which has a bgcolor, is not counted
    // as a row's.
    EXPECT_THAT(lines, Contains("  <tr>").Times(c.opened)) << c.count;
    // The top bar's row closes too.
    EXPECT_THAT(lines, Contains("  </tr>").Times(c.closed + 1)) << c.count;
  }
}

// Rows must not depend on where a block ends. In blocks of 3, the fourth covers positions 9 to 11,
// closing one row and opening the next; 36 leaves a single cell for the second call.
TEST(IndexPageTest, BlocksJoinIntoTheSamePage) {
  std::vector<int32_t> numbers = Numbers(37);
  std::string whole = Render(numbers, 1000);
  for (size_t block : {1, 3, 10, 36}) EXPECT_EQ(Render(numbers, block), whole);
}

}  // namespace
}  // namespace tangocho
