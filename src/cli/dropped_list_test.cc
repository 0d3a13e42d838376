#include "cli/dropped_list.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

TEST(SiteFolderBesideListTest, IsTheListsNameWithoutItsExtension) {
  const struct Case {
    std::string list, folder;
  } cases[] = {
      {R"(C:\lists\words.txt)", R"(C:\lists\words)"},
      {R"(C:\lists\my.words.csv)", R"(C:\lists\my.words)"},
      {R"(C:\lists.d\words)", R"(C:\lists.d\words-site)"},
      {R"(C:\lists\.words)", R"(C:\lists\.words-site)"},
      {"/home/me/words.txt", "/home/me/words"},
      {"words.txt", "words"},
      {"C:words.txt", "C:words"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SiteFolderBesideList(c.list), c.folder) << c.list;
  }
}

}  // namespace
}  // namespace tangocho
