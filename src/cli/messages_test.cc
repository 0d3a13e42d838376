#include "cli/messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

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

// A message line stays under 1,000 bytes: a long name shows its start and
// its end, and a line long for any other reason is cut; never inside a
// UTF-8 character.
TEST(MessagesTest, LinesStayUnderAThousandBytes) {
  const std::string long_name = std::string(300, 'a') + "\u3042" +
                                std::string(300, 'z') + ".txt";
  const std::string message =
      FailureMessage("cannot open", long_name, ENAMETOOLONG);
  EXPECT_EQ(message, "cannot open '" + std::string(240, 'a') + "\u2026" +
                         std::string(196, 'z') + ".txt': File name too long");

  const std::string line = CutToFit(std::string(997, 'x') + "\u3042", 1);
  EXPECT_EQ(line, std::string(995, 'x') + "\u2026");
  EXPECT_EQ(CutToFit(std::string(998, 'x'), 1), std::string(998, 'x'));

  WarningGroup group{WarningKind::kNoNumber, {{3, std::string(2000, 'w')}}};
  ListWarnings warnings;
  warnings.groups.push_back(group);
  const std::string lines = WarningLines("l.txt", warnings);
  EXPECT_EQ(lines.size(), kMostLineBytes);
  EXPECT_TRUE(lines.starts_with("l.txt:3: warning: www"));
  EXPECT_TRUE(lines.ends_with("w\u2026\n"));
}

TEST(MessagesTest, SummariesCountInTheRightNumber) {
  SiteSummary one;
  one.entries = 1;
  one.files = 4;
  EXPECT_EQ(SiteSummaryLine(one, "site"), "1 entry, 4 files in 'site', 0 unchanged");
  one.warnings = 1;
  EXPECT_EQ(CheckSummaryLine(one), "1 entry, 1 warning");
  SiteSummary two;
  two.entries = 2;
  two.warnings = 2;
  EXPECT_EQ(CheckSummaryLine(two), "2 entries, 2 warnings");
}

}  // namespace
}  // namespace tangocho
