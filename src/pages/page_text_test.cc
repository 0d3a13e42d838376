/*
 * Checks the exact bytes of the text helpers and of a small template, above all at the edges: line
 * ends, absent fields, negative numbers and stray braces.
 */
#include "pages/page_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace tangocho {
namespace {

TEST(AppendTextTest, WritesEveryLfAsCrLfAndLeavesCrAlone) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"\n", "\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\rb", "a\rb"},
      {"a\r\n", "a\r\r\n"},
      {"\n\n", "\r\n\r\n"},
  };
  for (const auto& c : cases) {
    // The "<" already there shows that the text is appended, not put in its place.
    std::string out = "<";
    AppendText(c.in, &out);
    EXPECT_EQ(out, "<" + std::string(c.out));
  }
}

TEST(AppendFieldTest, AbsentFieldReadsNull) {
  std::string out;
  AppendField(std::nullopt, &out);
  // A field that is present but empty adds nothing, unlike an absent one.
  AppendField(std::string_view(""), &out);
  AppendField(std::string_view("x\n"), &out);
  EXPECT_EQ(out, "(null)x\r\n");
}

TEST(MakePageNameTest, FormsBothPageNames) {
  EXPECT_STREQ(MakePageName("word-%03dq.html", 7).data(), "word-007q.html");
  // The minus sign counts towards the width of three, so -5 gives "-05".
  EXPECT_STREQ(MakePageName("word-%03da.html", -5).data(), "word--05a.html");
  EXPECT_STREQ(MakePageName("word-%03dq.html", INT32_MIN).data(),
               "word--2147483648q.html");
}

TEST(PageTemplateTest, FillsPlaceholdersAndKeepsOtherBraces) {
  constexpr std::string_view lines[] = {"{number}:{word}", "{x} {", "}{label}"};
  constexpr std::string_view more[] = {"{next}{answer}", "{version}{}"};
  PageTemplate page({lines, more});
  PageValues values;
  values.number = "012";
  values.word = std::string_view("w\n");
  values.answer = std::string_view("");
  // The label is left unset, which is where "(null)" comes from in the expected page.
  values.next = "013";
  std::string out = "before ";
  page.Render(values, &out);
  // A second rendering shows that the template is not used up by the first.
  page.Render(values, &out);
  const std::string once =
      "012:w\r\n\r\n{x} {\r\n}(null)\r\n013\r\n1.00{}\r\n";
  EXPECT_EQ(out, "before " + once + once);
}

}  // namespace
}  // namespace tangocho
