#ifndef TANGOCHO_PRODUCT_PRODUCT_TEXTS_H_
#define TANGOCHO_PRODUCT_PRODUCT_TEXTS_H_

#include <string_view>

namespace tangocho {

// The product's own texts, which the banner and the classic pages share.
// They are Shift_JIS bytes, the character set every classic page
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

}  // namespace tangocho

#endif  // TANGOCHO_PRODUCT_PRODUCT_TEXTS_H_
