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

// The classic pages' Shift_JIS text counts as the same text in UTF-8.
TEST(LanguageGuessTest, ShiftJisCountsAsItsCharacters) {
  LanguageGuess guess;
  guess.AddShiftJis("\x82\xE8\x82\xF1\x82\xB2");  // りんご
  guess.AddShiftJis("<b>x</b>");
  EXPECT_EQ(guess.Guess(), "ja");
  guess.AddShiftJis("&#233;&#233;&#233; \x81\x60");  // three é and ～
  EXPECT_EQ(guess.Guess(), "en");  // 4 of 7 letters
}

}  // namespace
}  // namespace tangocho
