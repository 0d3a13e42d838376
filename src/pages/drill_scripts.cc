#include "pages/drill_scripts.h"

#include <array>
#include <string>

#include "pages/drill_texts_script.h"

namespace tangocho {

// The files' bytes, which the build embeds (cmake/embed_assets.cmake).
extern const std::string_view kDrillFragmentScript;
extern const std::string_view kDrillFsrsScript;
extern const std::string_view kDrillScheduleScript;
extern const std::string_view kDrillStorageScript;
extern const std::string_view kDrillPageScript;
extern const std::string_view kDrillIndexScript;
extern const std::string_view kDrillWordScript;
extern const std::string_view kDrillAnswersScript;
extern const std::string_view kDrillModesScript;

namespace {

using Scripts = std::array<DrillScript, 10>;

std::string TextsScript(UiLanguage language) {
  std::string texts;
  AppendDrillTextsScript(language, &texts);
  return texts;
}

Scripts WithTexts(std::string_view texts) {
  return {{
      {"drill_texts.js", texts},
      {"drill_fragment.js", kDrillFragmentScript},
      {"drill_fsrs.js", kDrillFsrsScript},
      {"drill_schedule.js", kDrillScheduleScript},
      {"drill_storage.js", kDrillStorageScript},
      {"drill_page.js", kDrillPageScript},
      {"drill_index.js", kDrillIndexScript, ScriptPages::kIndexOnly},
      {"drill_word.js", kDrillWordScript, ScriptPages::kWordOnly},
      {"drill_answers.js", kDrillAnswersScript, ScriptPages::kOnDemand},
      {"drill_modes.js", kDrillModesScript, ScriptPages::kOnDemand},
  }};
}

}  // namespace

std::span<const DrillScript> DrillScripts(UiLanguage language) {
  // Made on first use: the embedded bytes are another file's constants.
  static const std::string kEnglishTexts = TextsScript(UiLanguage::kEnglish);
  static const std::string kJapaneseTexts =
      TextsScript(UiLanguage::kJapanese);
  static const Scripts kEnglish = WithTexts(kEnglishTexts);
  static const Scripts kJapanese = WithTexts(kJapaneseTexts);
  return language == UiLanguage::kJapanese ? kJapanese : kEnglish;
}

}  // namespace tangocho
