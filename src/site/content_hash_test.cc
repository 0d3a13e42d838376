/*
 * Checks the hash against fixed values, then that cutting a text into pieces leaves it unchanged
 * while a flipped bit or an added byte changes it.
 */
#include "site/content_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace tangocho {
namespace {

std::string HashOf(std::initializer_list<std::string_view> pieces) {
  ContentHash hash;
  for (std::string_view piece : pieces) hash.Add(piece);
  return hash.Hex();
}

// Under eight bytes it is FNV-1a itself; the words after that are its own.
TEST(ContentHashTest, KnownValues) {
  EXPECT_EQ(HashOf({}), "cbf29ce484222325");
  EXPECT_EQ(HashOf({"a"}), "af63dc4c8601ec8c");
  EXPECT_EQ(HashOf({"foobar"}), "85944171f73967e8");
}

TEST(ContentHashTest, PiecesDoNotMatterButEveryByteDoes) {
  const std::string text = "<li data-number=\"001\">apple</li>\n";
  const std::string whole = HashOf({text});
  // Tries every split into three pieces, empty ones included, so pieces end both inside words and
  // between them.
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    for (size_t second = cut; second <= text.size(); ++second) {
      const std::string_view view = text;
      EXPECT_EQ(HashOf({view.substr(0, cut), view.substr(cut, second - cut),
                        view.substr(second)}),
                whole)
          << cut << " " << second;
    }
  }
  for (size_t at = 0; at < text.size(); ++at) {
    std::string changed = text;
    // Flips the lowest bit of one byte; the text's 33 bytes cover four words and a one-byte tail.
    changed[at] ^= 1;
    EXPECT_NE(HashOf({changed}), whole) << at;
  }
  EXPECT_NE(HashOf({text, "x"}), whole);
}

}  // namespace
}  // namespace tangocho
