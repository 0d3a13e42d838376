#ifndef TANGOCHO_SITE_CLASSIC_SITE_H_
#define TANGOCHO_SITE_CLASSIC_SITE_H_

#include <string_view>

#include "site/output_folder.h"

namespace tangocho {

// True when `name` is a classic question page's name as the program
// writes it: "word-%03dq.html" (word-007q.html, word-1234q.html,
// word--05q.html).
bool IsClassicQuestionPageName(std::string_view name);

// True when `folder` holds a classic site: its style sheet english.css
// and at least one question page. A folder that cannot be read holds
// none.
bool HoldsClassicSite(const OutputFolder& folder);

}  // namespace tangocho

#endif  // TANGOCHO_SITE_CLASSIC_SITE_H_
