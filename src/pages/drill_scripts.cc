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
extern const std::string_view kDrillProgressScript;
extern const std::string_view kDrillAnswersScript;
extern const std::string_view kDrillModesScript;

namespace {

using Scripts = std::array<DrillScript, 16>;

// The texts files in `language` by TextsFile.
using Texts = std::array<std::string, 6>;

Texts TextsScripts(UiLanguage language) {
  Texts texts;
  for (TextsFile file : {TextsFile::kEvery, TextsFile::kIndex,
                         TextsFile::kProgress, TextsFile::kShare,
                         TextsFile::kWord, TextsFile::kModes}) {
    AppendTextsScript(language, file, &texts[static_cast<size_t>(file)]);
  }
  return texts;
}

// The entry of the texts file `file` of `texts`, loaded by `pages`.
DrillScript TextsEntry(const Texts& texts, TextsFile file, ScriptPages pages) {
  return {TextsFileName(file), texts[static_cast<size_t>(file)], pages};
}

Scripts WithTexts(const Texts& texts) {
  return {{
      TextsEntry(texts, TextsFile::kEvery, ScriptPages::kSheets),
      TextsEntry(texts, TextsFile::kIndex, ScriptPages::kIndexOnly),
      TextsEntry(texts, TextsFile::kWord, ScriptPages::kWordOnly),
      {"drill_fragment.js", kDrillFragmentScript},
      {"drill_fsrs.js", kDrillFsrsScript},
      {"drill_schedule.js", kDrillScheduleScript},
      {"drill_storage.js", kDrillStorageScript},
      {"drill_page.js", kDrillPageScript},
      {"drill_index.js", kDrillIndexScript, ScriptPages::kIndexOnly},
      {"drill_word.js", kDrillWordScript, ScriptPages::kWordOnly},
      TextsEntry(texts, TextsFile::kProgress, ScriptPages::kOnDemand),
      {"drill_progress.js", kDrillProgressScript, ScriptPages::kOnDemand},
      TextsEntry(texts, TextsFile::kShare, ScriptPages::kOnDemand),
      TextsEntry(texts, TextsFile::kModes, ScriptPages::kOnDemand),
      {"drill_answers.js", kDrillAnswersScript, ScriptPages::kOnDemand},
      {"drill_modes.js", kDrillModesScript, ScriptPages::kOnDemand},
  }};
}

}  // namespace

std::span<const DrillScript> DrillScripts(UiLanguage language) {
  // Made on first use: the embedded bytes are another file's constants.
  static const Texts kEnglishTexts = TextsScripts(UiLanguage::kEnglish);
  static const Texts kJapaneseTexts = TextsScripts(UiLanguage::kJapanese);
  static const Scripts kEnglish = WithTexts(kEnglishTexts);
  static const Scripts kJapanese = WithTexts(kJapaneseTexts);
  return language == UiLanguage::kJapanese ? kJapanese : kEnglish;
}

}  // namespace tangocho
