/*
 * Checks the three text conversions of the modern pages by comparing whole output strings. The
 * cases cover trimming and U+FFFD in ModernField, tag removal and blank collapsing in PlainText,
 * and escaping in EscapedText.
 */
#include "pages/modern_text.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

TEST(ModernFieldTest, TrimsTheLineEndAndShowsU_FFFDItself) {
  EXPECT_EQ(ModernField(std::nullopt), "");
  // The leading U+3000 must survive: only the line end counts as white space here.
  EXPECT_EQ(ModernField(std::string_view("\u3000りんご\n")), "\u3000りんご");
  EXPECT_EQ(ModernField(std::string_view(" x \r\n")), "x");
  // Mark-up and references stay as the list wrote them...
  EXPECT_EQ(ModernField(std::string_view("<b>～</b>&#12316;")),
            "<b>～</b>&#12316;");
  // ...but for U+FFFD's, which the classic pages write for what could not
  // be read.
  EXPECT_EQ(ModernField(std::string_view("&#65533;x&#65533;&#65533;")),
            "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD");
}

// In "<br>x<br>" the first break adds nothing, since no text precedes it, and the blank from the
// second is removed at the end, leaving "x".
TEST(PlainTextTest, DropsTagsAndKeepsReferences) {
  const struct {
    const char* markup;
    const char* text;
  } kCases[] = {
      {"apple", "apple"},
      {"<b>go</b> out", "go out"},
      {"go<br>out", "go out"},
      {"go<BR>out", "go out"},
      {"<a href=\"x\">link</a>", "link"},
      {"A &amp; B &#233;", "A &amp; B &#233;"},
      {"1 < 2 > 0", "1 &lt; 2 &gt; 0"},
      {"two\nlines\r\n  here", "two lines here"},
      {"<br>x<br>", "x"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(PlainText(c.markup), c.text) << c.markup;
}

TEST(EscapedTextTest, EscapesWhatCouldBeMarkUp) {
  EXPECT_EQ(EscapedText("Unit 3 & <b>\"4\"</b>"),
            "Unit 3 &amp; &lt;b&gt;&quot;4&quot;&lt;/b&gt;");
  EXPECT_EQ(EscapedText("第3課"), "第3課");
}

}  // namespace
}  // namespace tangocho
