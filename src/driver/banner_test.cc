/*
 * Checks the start-up box by the shape of its lines, then byte for byte with the prompt after it.
 */
#include "driver/banner.h"

#include <gtest/gtest.h>

#include "expected_pages.h"

namespace tangocho {
namespace {

TEST(BannerTest, NineLinesOf59Bytes) {
  std::string banner = Banner();
  size_t lines = 0;
  for (size_t start = 0; start < banner.size(); ++lines) {
    size_t end = banner.find('\n', start);
    // Must stop the test: npos + 1 wraps to 0, and the loop would start over forever.
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - start, 59u) << "line " << lines + 1;
    start = end + 1;
  }
  EXPECT_EQ(lines, 9u);
}

TEST(BannerTest, MatchesTheBoxAsDrawn) {
  std::string shown = expected::ToCrlf(Banner()) + "Input File = ";
  EXPECT_EQ(shown, expected::BannerAndPrompt());
}

}  // namespace
}  // namespace tangocho
