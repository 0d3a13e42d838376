/*
 * Turns the interface language into its tag and back, and chooses one from the tag of the answers'
 * language.
 */
#include "pages/ui_language.h"

namespace tangocho {

std::string_view UiLanguageTag(UiLanguage language) {
  return language == UiLanguage::kJapanese ? "ja" : "en";
}

std::optional<UiLanguage> ParseUiLanguage(std::string_view name) {
  if (name == "en") return UiLanguage::kEnglish;
  if (name == "ja") return UiLanguage::kJapanese;
  return std::nullopt;
}

UiLanguage UiLanguageForAnswers(
    const std::optional<std::string>& answer_lang) {
  if (!answer_lang) return UiLanguage::kEnglish;
  const std::string_view tag = *answer_lang;
  // Without a '-' the whole tag is taken; "JA-jp" leaves "JA", while "jam" fails the length test
  // below.
  const std::string_view primary = tag.substr(0, tag.find('-'));
  const bool japanese = primary.size() == 2 &&
                        (primary[0] == 'j' || primary[0] == 'J') &&
                        (primary[1] == 'a' || primary[1] == 'A');
  return japanese ? UiLanguage::kJapanese : UiLanguage::kEnglish;
}

}  // namespace tangocho
