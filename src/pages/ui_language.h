#ifndef TANGOCHO_PAGES_UI_LANGUAGE_H_
#define TANGOCHO_PAGES_UI_LANGUAGE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// The language of the modern pages' own texts (buttons, headings, the
// drill's lines): the students', which need not be the words'.
enum class UiLanguage : uint8_t {
  kEnglish,
  kJapanese,
};

// "en" or "ja", as --ui-lang names it and <html lang> carries it.
std::string_view UiLanguageTag(UiLanguage language);

// The language --ui-lang names ("en" or "ja"), or nullopt for any other.
std::optional<UiLanguage> ParseUiLanguage(std::string_view name);

// The interface language of a site not told one: Japanese where the
// answers are (their tag's first subtag is "ja", in any case: "ja",
// "ja-JP"), since the students read the answers; English otherwise, and
// where the answers' language is not known.
UiLanguage UiLanguageForAnswers(const std::optional<std::string>& answer_lang);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_UI_LANGUAGE_H_
