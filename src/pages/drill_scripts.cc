#include "pages/drill_scripts.h"

#include <array>

namespace tangocho {

// The files' bytes, which the build embeds (cmake/embed_assets.cmake).
extern const std::string_view kDrillTextsScript;
extern const std::string_view kDrillFragmentScript;
extern const std::string_view kDrillScheduleScript;
extern const std::string_view kDrillStorageScript;
extern const std::string_view kDrillPageScript;
extern const std::string_view kDrillIndexScript;
extern const std::string_view kDrillWordScript;

std::span<const DrillScript> DrillScripts() {
  // Made on first use: the embedded bytes are another file's constants.
  static const std::array<DrillScript, 7> kScripts = {{
      {"drill_texts.js", kDrillTextsScript},
      {"drill_fragment.js", kDrillFragmentScript},
      {"drill_schedule.js", kDrillScheduleScript},
      {"drill_storage.js", kDrillStorageScript},
      {"drill_page.js", kDrillPageScript},
      {"drill_index.js", kDrillIndexScript},
      {"drill_word.js", kDrillWordScript},
  }};
  return kScripts;
}

}  // namespace tangocho
