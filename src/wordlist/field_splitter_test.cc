/*
 * Checks how a line's text is cut at slashes into a number and up to three further fields, and how
 * its first field is read alone. A table of lines goes through SplitLine and is compared field by
 * field. Separate tests cover Shift_JIS bytes and FirstField.
 */
#include "wordlist/field_splitter.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tangocho {
namespace {

using Field = std::optional<std::string_view>;

struct Case {
  std::string_view line;
  int32_t number;
  // An expected {} is nullopt, an absent field; the splitter never yields an empty one, since it
  // skips a whole run of slashes first.
  Field word, answer, label;
};


TEST(SplitLineTest, SplitsOnRunsOfSlashes) {
  // The LF counts as text: in "5/apple/\n" it is left after the second slash and becomes the
  // answer.
  const Case cases[] = {
      {"12/apple/a sweet fruit/noun\n", 12, "apple", "a sweet fruit",
       "noun\n"},
      {"//5//apple//fruit//noun\n", 5, "apple", "fruit", "noun\n"},
      {"5/apple\n", 5, "apple\n", {}, {}},
      {"5/apple/\n", 5, "apple", "\n", {}},
      {"5/a/b/c/d/e", 5, "a", "b", "c"},
      {"5/a/b/c/", 5, "a", "b", "c"},
      {"5/a/b", 5, "a", "b", {}},
      {"\n", 0, {}, {}, {}},
      {"", 0, {}, {}, {}},
      {"///", 0, {}, {}, {}},
      {"a//b", 0, "b", {}, {}},
      {"/a/b", 0, "b", {}, {}},
      {" 7 / two words\t/\r/ x \n", 7, " two words\t", "\r", " x \n"},
      {"-5/<b>&amp;\"", -5, "<b>&amp;\"", {}, {}},
      // A slash in mark-up is a separator like any other.
      {"1/<b>x</b>", 1, "<b>x<", "b>", {}},
  };
  for (const Case& c : cases) {
    WordEntry entry = SplitLine(c.line);
    SCOPED_TRACE(testing::Message() << "line: " << c.line);
    EXPECT_EQ(entry.number, c.number);
    EXPECT_EQ(entry.word, c.word);
    EXPECT_EQ(entry.answer, c.answer);
    EXPECT_EQ(entry.label, c.label);
  }
}

TEST(SplitLineTest, ShiftJisTrailBytesAreNotSeparators) {
  // "表" is 95 5C and "ソ" is 83 5C: trail bytes never equal a slash.
  std::string line = "3/\x95\x5C\x83\x5C/x\n";
  WordEntry entry = SplitLine(line);
  // Shift_JIS trail bytes start at 40 and a slash is 2F, so a bytewise search cannot cut a
  // character in two.
  EXPECT_EQ(entry.word, Field("\x95\x5C\x83\x5C"));
  EXPECT_EQ(entry.answer, Field("x\n"));
}

TEST(FirstFieldTest, SkipsLeadingSlashesAndIsAbsentWithoutText) {
  EXPECT_EQ(FirstField("//12/x"), Field("12"));
  EXPECT_EQ(FirstField("12"), Field("12"));
  // A blank line still has a first field, its LF, though SplitLine numbers it 0.
  EXPECT_EQ(FirstField("\n"), Field("\n"));
  EXPECT_EQ(FirstField("///"), std::nullopt);
  EXPECT_EQ(FirstField(""), std::nullopt);
}

}  // namespace
}  // namespace tangocho
