#ifndef TANGOCHO_PAGES_TEXT_CONSTANTS_H_
#define TANGOCHO_PAGES_TEXT_CONSTANTS_H_

#include <string_view>

#include "product/product_texts.h"

namespace tangocho {

// The classic pages' fixed texts beside the product's own
// (product/product_texts.h), in Shift_JIS as those are.

// The credit comment that stands as line 3 of both word pages: 69 bytes,
// the credit right-aligned before the closing " -->".
inline constexpr std::string_view kCreditComment =
    "<!--                                      by the tangocho authors -->";

inline constexpr char kQuestionPageFormat[] = "word-%03dq.html";
inline constexpr char kAnswerPageFormat[] = "word-%03da.html";
inline constexpr std::string_view kIndexPageName = "index.html";
inline constexpr std::string_view kStyleSheetName = "english.css";

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_TEXT_CONSTANTS_H_
