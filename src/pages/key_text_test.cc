#include "pages/key_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tangocho {
namespace {

struct Pair {
  std::string_view first;
  std::string_view second;
};

// Texts NFKC makes the same, as the scripts' keys are: the program must
// see them as one word, or two entries would share one key unawares.
TEST(KeyTextTest, TextsNfkcMakesEqualHashAlike) {
  for (const Pair& pair : std::initializer_list<Pair>{
           {"\xEF\xBC\xA1\xEF\xBD\x90\xEF\xBD\x90", "App"},  // Ａｐｐ
           {"\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x81", "10!"},  // １０！
           {"a\xE3\x80\x80" "b", "a b"},                      // U+3000
           {"a\xC2\xA0" "b", "a b"},                          // U+00A0
           // ﾃｽﾄ, テスト
           {"\xEF\xBE\x83\xEF\xBD\xBD\xEF\xBE\x84",
            "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"},
           // ｶﾞｽ, ガス: a half-width sound mark joins its kana
           {"\xEF\xBD\xB6\xEF\xBE\x9E\xEF\xBD\xBD", "\xE3\x82\xAC\xE3\x82\xB9"},
           // ﾊﾟﾝ, パン
           {"\xEF\xBE\x8A\xEF\xBE\x9F\xEF\xBE\x9D",
            "\xE3\x83\x91\xE3\x83\xB3"},
           // か with a combining mark, が; ウ with one, ヴ; ワ with one, ヷ
           {"\xE3\x81\x8B\xE3\x82\x99", "\xE3\x81\x8C"},
           {"\xE3\x82\xA6\xE3\x82\x99", "\xE3\x83\xB4"},
           {"\xE3\x83\xAF\xE3\x82\x99", "\xE3\x83\xB7"},
           {"\xE3\x81\xB2\xE3\x82\x9A", "\xE3\x81\xB4"},  // ぴ, ぴ
           {"caf&#233;", "caf\xC3\xA9"},
           {"caf&#xE9;", "caf\xC3\xA9"},
           {"&#65;&amp;B", "A&B"},
           {"a &lt;b&gt; &quot;c&quot;", "a <b> \"c\""},
       }) {
    SCOPED_TRACE(pair.second);
    EXPECT_EQ(KeyTextHash(pair.first), KeyTextHash(pair.second));
  }
}

// Texts NFKC keeps apart stay apart: case, kana of the two scripts, a
// kana and its voiced one, blanks, and what is no reference.
TEST(KeyTextTest, OtherTextsHashApart) {
  for (const Pair& pair : std::initializer_list<Pair>{
           {"Apple", "apple"},
           {"\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94",
            "\xE3\x83\xAA\xE3\x83\xB3\xE3\x82\xB4"},  // りんご, リンゴ
           {"\xE3\x81\x8B", "\xE3\x81\x8C"},          // か, が
           {"\xE3\x81\xAF", "\xE3\x81\xB0"},          // は, ば
           {"\xE3\x81\xB0", "\xE3\x81\xB1"},          // ば, ぱ
           {"a b", "ab"},
           {"a  b", "a b"},
           {"&amp", "&"},
           {"&eacute;", "\xC3\xA9"},  // not a name the pages write
           {"&#;", ""},
           {"a&b", "ab"},
       }) {
    SCOPED_TRACE(pair.first);
    EXPECT_NE(KeyTextHash(pair.first), KeyTextHash(pair.second));
  }
}

// Fields are joined so that where one ends counts.
TEST(KeyTextTest, JoinedFieldsKeepTheirEnds) {
  auto joined = [](std::string_view word, std::string_view label) {
    return KeyTextHash(label, KeyTextHashJoin(KeyTextHash(word)));
  };
  EXPECT_EQ(joined("bank", "noun"), joined("bank", "noun"));
  EXPECT_NE(joined("bank", "noun"), joined("ban", "knoun"));
  EXPECT_NE(joined("bank", ""), KeyTextHash("bank"));
  EXPECT_NE(joined("bank", "noun"), joined("bank", "verb"));
}

}  // namespace
}  // namespace tangocho
