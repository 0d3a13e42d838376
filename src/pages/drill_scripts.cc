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

using namespace std::string_view_literals;

using Scripts = std::array<DrillScript, 9>;

// The texts files in `language` by TextsFile.
using Texts = std::array<std::string, 6>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kIndexScriptHead =
    "// index.js: the index's texts and scripts, joined by tangocho.\n"
    "\n"sv;
constexpr std::string_view kWordScriptHead =
    "// word.js: a word page's texts and scripts, joined by tangocho.\n"
    "\n"sv;

// A page's one script: one byte order mark, `head`, the page's `texts`,
// the scripts every page shares, then the page's `own` script, each part
// without its own mark. Each part ends its line and runs as it would from
// a file of its own; the first's 'use strict' holds for all, as each
// asks.
std::string JoinedScript(std::string_view head, std::string_view texts,
                         std::string_view own) {
  std::string joined;
  joined.append(kByteOrderMark).append(head);
  for (std::string_view part :
       {texts, kDrillFragmentScript, kDrillFsrsScript, kDrillScheduleScript,
        kDrillStorageScript, kDrillPageScript, own}) {
    if (part.starts_with(kByteOrderMark)) {
      part.remove_prefix(kByteOrderMark.size());
    }
    joined.append(part);
  }
  return joined;
}

Texts TextsScripts(UiLanguage language) {
  Texts texts;
  for (TextsFile file : {TextsFile::kEvery, TextsFile::kIndex,
                         TextsFile::kProgress, TextsFile::kShare,
                         TextsFile::kWord, TextsFile::kModes}) {
    AppendTextsScript(language, file, &texts[static_cast<size_t>(file)]);
  }
  return texts;
}

// A site's scripts in one language: its texts files, index.js and
// word.js.
struct LanguageScripts {
  Texts texts;
  std::string index;
  std::string word;
};

LanguageScripts ScriptsIn(UiLanguage language) {
  LanguageScripts scripts{TextsScripts(language), {}, {}};
  const Texts& texts = scripts.texts;
  scripts.index =
      JoinedScript(kIndexScriptHead,
                   texts[static_cast<size_t>(TextsFile::kIndex)],
                   kDrillIndexScript);
  scripts.word = JoinedScript(
      kWordScriptHead, texts[static_cast<size_t>(TextsFile::kWord)],
      kDrillWordScript);
  return scripts;
}

// The entry of the texts file `file` of `texts`, loaded by `pages`.
DrillScript TextsEntry(const Texts& texts, TextsFile file, ScriptPages pages) {
  return {TextsFileName(file), texts[static_cast<size_t>(file)], pages};
}

// The index loads index.js alone and a word page word.js alone; the
// scripts they share are written inside each, not as files of their own.
Scripts WithTexts(const LanguageScripts& scripts) {
  const Texts& texts = scripts.texts;
  return {{
      TextsEntry(texts, TextsFile::kEvery, ScriptPages::kSheets),
      {"index.js", scripts.index, ScriptPages::kIndexOnly},
      {"word.js", scripts.word, ScriptPages::kWordOnly},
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
  static const LanguageScripts kEnglishScripts =
      ScriptsIn(UiLanguage::kEnglish);
  static const LanguageScripts kJapaneseScripts =
      ScriptsIn(UiLanguage::kJapanese);
  static const Scripts kEnglish = WithTexts(kEnglishScripts);
  static const Scripts kJapanese = WithTexts(kJapaneseScripts);
  return language == UiLanguage::kJapanese ? kJapanese : kEnglish;
}

}  // namespace tangocho
