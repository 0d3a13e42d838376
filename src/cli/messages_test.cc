#include "cli/messages.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

TEST(ShownNameTest, ControlCharactersAreEscapedAsLsDoes) {
  const struct {
    std::string_view name;
    std::string_view shown;
  } kCases[] = {
      {"words.txt", "words.txt"},
      {"a b/c.txt", "a b/c.txt"},
      {"\x1B[2Jx", "\\033[2Jx"},
      {"tab\there\n", "tab\\011here\\012"},
      {"del\x7F", "del\\177"},
      {"back\\slash", "back\\\\slash"},
      // C1 controls in UTF-8, and UTF-8 text around them.
      {"\xC2\x85\xC3\xA9", "\\302\\205\xC3\xA9"},
      // In Shift_JIS (not UTF-8) bytes 0x80 to 0x9F start characters.
      {"\x96\xBC\x8E\x8C.txt", "\x96\xBC\x8E\x8C.txt"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ShownName(c.name), c.shown);
}

}  // namespace
}  // namespace tangocho
