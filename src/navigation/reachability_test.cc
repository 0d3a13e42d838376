#include "navigation/reachability.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tangocho {
namespace {

using testing::ElementsAre;

TEST(WalkFromTheFirstEntryTest, FollowsTheLinksAsThePagesHaveThem) {
  // 1, 2, 3 in order: all reached.
  Reachability walk = WalkFromTheFirstEntry({1, 2, 3}, {1, 2, 3});
  EXPECT_THAT(walk.page_owners, ElementsAre(0, 1, 2));
  EXPECT_THAT(walk.reached, ElementsAre(true, true, true));

  // 1, 5, 2, 5: the second 5 replaces the first's pages, and 5 has no
  // NEXT (it is the last line's number), so 2 is never reached.
  walk = WalkFromTheFirstEntry({1, 5, 2, 5}, {1, 5, 2, 5});
  EXPECT_THAT(walk.page_owners, ElementsAre(0, 2, 3));
  EXPECT_THAT(walk.reached, ElementsAre(true, false, true));

  // A blank line (000) between units: 0's pages belong to the last one,
  // whose NEXT leads past the first unit's second half.
  walk = WalkFromTheFirstEntry({0, 1, 2, 0, 3, 4}, {0, 1, 2, 0, 3, 4});
  EXPECT_THAT(walk.page_owners, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(walk.reached, ElementsAre(false, false, true, true, true));

  // The first entry's number is used again later: the walk starts at the
  // pages the later entry wrote, past 8.
  walk = WalkFromTheFirstEntry({7, 8, 7, 9}, {7, 8, 7, 9});
  EXPECT_THAT(walk.page_owners, ElementsAre(1, 2, 3));
  EXPECT_THAT(walk.reached, ElementsAre(false, true, true));

  // The list changed between the passes: links made from the number pass
  // may lead back, and the walk still ends.
  walk = WalkFromTheFirstEntry({1, 2}, {1, 2, 1, 2, 3});
  EXPECT_THAT(walk.reached, ElementsAre(true, true));

  walk = WalkFromTheFirstEntry({}, {});
  EXPECT_TRUE(walk.page_owners.empty());
}

}  // namespace
}  // namespace tangocho
