#include "navigation/next_link.h"

#include <gtest/gtest.h>

#include <vector>

namespace tangocho {
namespace {

// The NEXT link of every line of a whole list, as the page pass makes
// them: nullopt where the page gets no link.
std::vector<std::optional<int32_t>> NextLinks(const NumberList& numbers) {
  std::vector<std::optional<int32_t>> links;
  for (size_t k = 0; k < numbers.size(); ++k) {
    links.push_back(NextEntryNumber(numbers[k], k, numbers));
  }
  return links;
}

TEST(NextEntryNumberTest, FollowsListOrderAndStopsAtTheLastNumber) {
  using Links = std::vector<std::optional<int32_t>>;
  const std::nullopt_t none = std::nullopt;
  EXPECT_EQ(NextLinks({7}), (Links{none}));
  EXPECT_EQ(NextLinks({3, 1, 2}), (Links{1, 2, none}));
  EXPECT_EQ(NextLinks({1, 5, 2, 5}), (Links{5, none, 5, none}));
  EXPECT_EQ(NextLinks({9, 0}), (Links{0, none}));
  EXPECT_EQ(NextLinks({4, 4, 4}), (Links{none, none, none}));
  EXPECT_EQ(NextLinks({1, 2, 3}), (Links{2, 3, none}));
}

TEST(NextEntryNumberTest, NeverReadsPastTheCheckPass) {
  // The page pass met more lines than the number pass did.
  EXPECT_EQ(NextEntryNumber(1, 0, {}), std::nullopt);
  EXPECT_EQ(NextEntryNumber(1, 1, {1, 2}), std::nullopt);
  EXPECT_EQ(NextEntryNumber(8, 5, {1, 2}), std::nullopt);
  EXPECT_EQ(NextEntryNumber(8, 0, {1, 2}), 2);
}

}  // namespace
}  // namespace tangocho
