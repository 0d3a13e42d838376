#ifndef TANGOCHO_PAGES_TEXT_CONSTANTS_H_
#define TANGOCHO_PAGES_TEXT_CONSTANTS_H_

#include <string_view>

namespace tangocho {

// All fixed texts are Shift_JIS bytes, the character set every page
// declares. Adjacent literals keep a hex escape from running into the
// next character.

// "ほしぞら式HTML英単語帳", the product title.
inline constexpr std::string_view kProductTitle =
    "\x82\xD9\x82\xB5\x82\xBC\x82\xE7\x8E\xAE"
    "HTML"
    "\x89\x70\x92\x50\x8C\xEA\x92\xA0";

// The program version as "%4.2f" shows 1.0.
inline constexpr std::string_view kVersionText = "1.00";

// The author credit of the banner and of the pages' comment line.
inline constexpr std::string_view kCredit = "by the tangocho authors";

// The contact address of the banner.
inline constexpr std::string_view kContact = "mailto: tangocho@example.org";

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
