#include "dialogue/banner.h"

#include <gtest/gtest.h>

#include "support/expected_pages.h"

namespace tangocho {
namespace {

// Columns `line` takes on a terminal: one for each ASCII byte, two for
// each Japanese character, in either character set.
size_t Columns(std::string_view line, BannerCharset charset) {
  if (charset == BannerCharset::kShiftJis) return line.size();
  size_t columns = 0;
  for (unsigned char c : line) {
    if (c < 0x80) columns += 1;
    if (c >= 0xE0) columns += 2;  // the lead byte of a three-byte character
  }
  return columns;
}

TEST(BannerTest, NineLinesOf59ColumnsInEitherCharset) {
  for (BannerCharset charset :
       {BannerCharset::kShiftJis, BannerCharset::kUtf8}) {
    std::string banner = Banner(charset);
    size_t lines = 0;
    for (size_t start = 0; start < banner.size(); ++lines) {
      size_t end = banner.find('\n', start);
      ASSERT_NE(end, std::string::npos);
      std::string_view line(banner.data() + start, end - start);
      EXPECT_EQ(Columns(line, charset), 59u) << "line " << lines + 1;
      start = end + 1;
    }
    EXPECT_EQ(lines, 9u);
  }
}

TEST(BannerTest, ShiftJisBannerMatchesTheBoxAsDrawn) {
  std::string shown =
      expected::ToCrlf(Banner(BannerCharset::kShiftJis)) + "Input File = ";
  EXPECT_EQ(shown, expected::BannerAndPrompt());
}

// The C library's converter gives the UTF-8 box from the Shift_JIS one;
// only the Japanese texts differ, and the padding is the same.
TEST(BannerTest, Utf8BannerIsTheSameBoxConverted) {
  std::string shown =
      expected::ToCrlf(Banner(BannerCharset::kUtf8)) + "Input File = ";
  EXPECT_EQ(shown, expected::ShiftJisToUtf8(expected::BannerAndPrompt()));
}

}  // namespace
}  // namespace tangocho
