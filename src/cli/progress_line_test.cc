/*
 * Checks the digit grouping and the exact characters drawn, collected in a string that stands for
 * the terminal; delays of zero or an hour keep the results independent of the machine's speed.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>


namespace tangocho {
namespace {

TEST(ProgressTextTest, GroupsDigitsByThree) {
  EXPECT_EQ(ProgressText(0, 7), "0 / 7 entries");
  EXPECT_EQ(ProgressText(12340, 200000), "12,340 / 200,000 entries");
  EXPECT_EQ(ProgressText(999, 1000), "999 / 1,000 entries");
  EXPECT_EQ(ProgressText(1234567, 1234567), "1,234,567 / 1,234,567 entries");
}

TEST(ProgressLineTest, ShowsOnlyAfterTheDelayAndLeavesNothingBehind) {
  std::string screen;
  auto write = [&screen](const std::string& text) { screen += text; };
  {
    ProgressLine slow(write, std::chrono::hours(1));
    slow.Update(1, 2);
    slow.Erase();
    EXPECT_EQ(screen, "") << "a short run shows no line";
  }
  ProgressLine line(write, std::chrono::seconds(0), std::chrono::hours(1));
  line.Update(1, 20000);
  line.Update(2, 20000);  // within the interval: not drawn again
  EXPECT_EQ(screen, "\r1 / 20,000 entries");
  line.Erase();
  // The text is 18 characters wide, so the wipe is 18 blanks between two carriage returns.
  EXPECT_EQ(screen, "\r1 / 20,000 entries\r" + std::string(18, ' ') + "\r");
  line.Erase();
  // 19 characters drawn and 20 to wipe them make 39; a second wipe would add more.
  EXPECT_EQ(screen.size(), 39u) << "erasing twice wipes once";
}

TEST(ProgressLineTest, ALongerLineIsWipedWhole) {
  std::string screen;
  ProgressLine line([&screen](const std::string& text) { screen += text; },
                    std::chrono::seconds(0), std::chrono::seconds(0));
  line.Update(10000, 10000);
  line.Update(5, 10000);
  // The first text has 23 characters and the second 18, hence five blanks.
  EXPECT_EQ(screen, "\r10,000 / 10,000 entries\r5 / 10,000 entries     ");
}

}  // namespace
}  // namespace tangocho
