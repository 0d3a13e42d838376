#include "pages/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>


namespace tangocho {
namespace {

TEST(IsLanguageTagTest, TakesWellFormedTagsOnly) {
  for (const char* tag : {"en", "ja", "pt-BR", "zh-Hant-TW", "x-klingon",
                          "sgn-BE-FR", "es-419"}) {
    EXPECT_TRUE(IsLanguageTag(tag)) << tag;
  }
  // Nothing that could leave the attribute or be read as mark-up.
  for (const char* tag : {"", "-", "en-", "-en", "en--us", "1en", "en_US",
                          "toolongtag", "en-toolongtag", "en\" onclick=\"x",
                          "ja<", "日本"}) {
    EXPECT_FALSE(IsLanguageTag(tag)) << tag;
  }
}

TEST(LanguageGuessTest, MoreThanHalfOfTheLettersDecides) {
  struct Case {
    std::vector<std::string> texts;
    std::optional<std::string_view> guess;
  };
  const Case kCases[] = {
      {{"apple", "りんご"}, "en"},  // 5 Latin, 3 kana
      {{"走る", "book"}, "en"},  // 4 of 6 letters Latin
      {{"走る", "本"}, "ja"},
      {{"café", "Ｈｅｌｌｏ"}, "en"},  // Latin-1 and full-width letters
      {{"ab", "あい"}, std::nullopt},  // half is not more than half
      {{"사과", "a"}, std::nullopt},   // Hangul counts as letters of its own
      {{"123 !?", "---"}, std::nullopt},
      {{}, std::nullopt},
      // Mark-up is not text; a reference counts as its character.
      {{"<span class=\"word\">あ</span>"}, "ja"},
      {{"&#233;&#xE9;あ"}, "en"},
      {{"&amp;&nbsp;あ"}, "ja"},
      {{"salt & pepper; あ"}, "en"},
  };
  for (const Case& c : kCases) {
    LanguageGuess guess;
    for (const std::string& text : c.texts) guess.Add(text);
    EXPECT_EQ(guess.Guess(), c.guess) << ::testing::PrintToString(c.texts);
  }
}

// Bytes that are no UTF-8 are no letters, and the ASCII after a sequence
// cut short still counts.
TEST(LanguageGuessTest, MalformedBytesAreNoLetters) {
  LanguageGuess guess;
  guess.Add("\xE3\x81" "ab\xFF");
  guess.Add("\xE3\x81\x82");  // あ
  EXPECT_EQ(guess.Guess(), "en");  // 2 of 3 letters
  guess.Add("\xE3\x81\x82\xE3\x81\x82");
  EXPECT_EQ(guess.Guess(), "ja");  // 3 of 5
  // Overlong forms of "AAA" and a surrogate are no letters either.
  guess.Add("\xC1\x81\xE0\x81\x81\xF0\x80\x81\x81\xED\xA0\x80");
  EXPECT_EQ(guess.Guess(), "ja");
}

}  // namespace
}  // namespace tangocho
