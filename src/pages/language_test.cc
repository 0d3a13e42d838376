#include "pages/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "wordlist/shift_jis.h"
#include "wordlist/unicode_decoder.h"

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

// `utf8` as the classic pages hold it: Shift_JIS, with references for
// what Shift_JIS cannot hold.
std::string AsShiftJis(const std::string& utf8) {
  std::string bytes;
  Utf8Decoder decoder;
  auto encode = [&bytes](char32_t c, bool) { AppendShiftJis(c, &bytes); };
  decoder.Feed(utf8, encode);
  decoder.Finish(encode);
  return bytes;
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
    LanguageGuess shift_jis_guess;
    for (const std::string& text : c.texts) {
      guess.Add(text);
      shift_jis_guess.AddShiftJis(AsShiftJis(text));
    }
    EXPECT_EQ(guess.Guess(), c.guess) << ::testing::PrintToString(c.texts);
    EXPECT_EQ(shift_jis_guess.Guess(), c.guess)
        << "as Shift_JIS: " << ::testing::PrintToString(c.texts);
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
