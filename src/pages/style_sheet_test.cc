/*
 * Compares the style sheet with the expected bytes, then measures each line up to its CR LF.
 */
#include "pages/style_sheet.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/expected_pages.h"

namespace tangocho {
namespace {

TEST(StyleSheetTest, ThreeRulesIn190Bytes) {
  EXPECT_EQ(kStyleSheet, expected::StyleSheet());
  std::vector<size_t> line_sizes;
  for (std::string_view rest = kStyleSheet; !rest.empty();) {
    size_t end = rest.find("\r\n");
    ASSERT_NE(end, std::string_view::npos);
    line_sizes.push_back(end);
    rest.remove_prefix(end + 2);
  }
  // These add up to 184, and three line ends of 2 bytes make 190.
  EXPECT_EQ(line_sizes, (std::vector<size_t>{37, 60, 87}));
}

}  // namespace
}  // namespace tangocho
