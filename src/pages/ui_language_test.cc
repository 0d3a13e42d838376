#include "pages/ui_language.h"

#include <gtest/gtest.h>

namespace tangocho {
namespace {

TEST(UiLanguageTest, ReadsEnAndJaOnly) {
  EXPECT_EQ(ParseUiLanguage("en"), UiLanguage::kEnglish);
  EXPECT_EQ(ParseUiLanguage("ja"), UiLanguage::kJapanese);
  for (const char* name : {"", "fr", "EN", "Ja", "ja-JP", "en ", "japanese"}) {
    EXPECT_EQ(ParseUiLanguage(name), std::nullopt) << name;
  }
  // <html lang> takes the name back as --ui-lang gave it.
  for (const char* name : {"en", "ja"}) {
    EXPECT_EQ(UiLanguageTag(*ParseUiLanguage(name)), name);
  }
}

// Japanese answers, by their tag's first subtag, give Japanese buttons.
TEST(UiLanguageTest, FollowsTheAnswersLanguage) {
  const struct {
    std::optional<std::string> answer_lang;
    UiLanguage expected;
  } cases[] = {
      {"ja", UiLanguage::kJapanese},
      {"ja-JP", UiLanguage::kJapanese},
      {"JA-jp", UiLanguage::kJapanese},
      {"ja-Latn", UiLanguage::kJapanese},
      {"en", UiLanguage::kEnglish},
      {"pt-BR", UiLanguage::kEnglish},
      {"jv", UiLanguage::kEnglish},   // Javanese
      {"jam", UiLanguage::kEnglish},  // Jamaican, which starts "ja"
      {std::nullopt, UiLanguage::kEnglish},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UiLanguageForAnswers(c.answer_lang), c.expected)
        << c.answer_lang.value_or("-none-");
  }
}

}  // namespace
}  // namespace tangocho
