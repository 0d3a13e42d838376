/*
 * Runs both passes over one in-memory list and expects the same five numbers from each.
 */
#include "wordlist/number_lists.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

// The empty line and the one of slashes alone still count, each as number 0, and 3 stands twice.
constexpr std::string_view kList =
    "3/three/san/num\r\n"
    "\r\n"
    "///\r\n"
    "-7/minus\r\n"
    "3/again/x/y";

TEST(CheckPassTest, CollectsTheNumberOfEveryLine) {
  MemorySource source(kList);
  LineReader reader(source);
  EXPECT_EQ(CheckPass(reader), (NumberList{3, 0, 0, -7, 3}));
}

TEST(CheckPassTest, EmptyListHasNoNumbers) {
  MemorySource source("");
  LineReader reader(source);
  EXPECT_TRUE(CheckPass(reader).empty());
}

TEST(PagePassStepTest, YieldsEachEntryAndRecordsItsNumber) {
  MemorySource source(kList);
  LineReader reader(source);
  Line c_buff;
  NumberList q_number;
  std::vector<std::string> words;
  while (std::optional<WordEntry> entry =
             PagePassStep(reader, c_buff, q_number)) {
    // Copied at once, since the word points into `c_buff`, which the next step fills again.
    words.push_back(entry->word ? std::string(*entry->word) : "(null)");
  }
  EXPECT_EQ(q_number, (NumberList{3, 0, 0, -7, 3}));
  // "minus" ends its line, so it keeps the line end, CR LF read as LF.
  EXPECT_EQ(words, (std::vector<std::string>{"three", "(null)", "(null)",
                                             "minus\n", "again"}));
}

}  // namespace
}  // namespace tangocho
