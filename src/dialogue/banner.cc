#include "dialogue/banner.h"

#include <string_view>

#include "product/product_texts.h"

namespace tangocho {

namespace {

constexpr size_t kInnerWidth = 56;

// A banner text in both character sets. The Shift_JIS form spends one
// byte per column, so its length is the text's width on a terminal.
struct BannerText {
  std::string_view shift_jis;
  std::string_view utf8;

  std::string_view In(BannerCharset charset) const {
    return charset == BannerCharset::kUtf8 ? utf8 : shift_jis;
  }
  size_t columns() const { return shift_jis.size(); }
};

// "自動HTML英単語帳作成プログラム"
constexpr BannerText kProgramName = {
    "\x8E\xA9\x93\xAE"
    "HTML"
    "\x89\x70\x92\x50\x8C\xEA\x92\xA0\x8D\xEC\x90\xAC\x83\x76\x83\x8D\x83\x4F"
    "\x83\x89\x83\x80",
    "\xE8\x87\xAA\xE5\x8B\x95"
    "HTML"
    "\xE8\x8B\xB1\xE5\x8D\x98\xE8\xAA\x9E\xE5\xB8\xB3\xE4\xBD\x9C\xE6\x88\x90"
    "\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB0\xE3\x83\xA9\xE3\x83\xA0",
};

// "ほしぞら式HTML英単語帳", the product title the pages share.
constexpr BannerText kProductTitleText = {
    kProductTitle,
    "\xE3\x81\xBB\xE3\x81\x97\xE3\x81\x9E\xE3\x82\x89\xE5\xBC\x8F"
    "HTML"
    "\xE8\x8B\xB1\xE5\x8D\x98\xE8\xAA\x9E\xE5\xB8\xB3",
};

// "ほしぞら英語研究会(NUVAL)"
constexpr BannerText kGroupName = {
    "\x82\xD9\x82\xB5\x82\xBC\x82\xE7\x89\x70\x8C\xEA\x8C\xA4\x8B\x86\x89\xEF"
    "(NUVAL)",
    "\xE3\x81\xBB\xE3\x81\x97\xE3\x81\x9E\xE3\x82\x89\xE8\x8B\xB1\xE8\xAA\x9E"
    "\xE7\xA0\x94\xE7\xA9\xB6\xE4\xBC\x9A"
    "(NUVAL)",
};

void AppendRule(std::string* out) {
  out->append(" +").append(kInnerWidth, '-').append("+\n");
}

// A box line with `text`, `columns` wide, after one blank at the left.
void AppendLeft(std::string_view text, size_t columns, std::string* out) {
  out->append(" | ").append(text);
  out->append(kInnerWidth - 1 - columns, ' ').append("|\n");
}

// A box line with `text`, `columns` wide, before one blank at the right.
void AppendRight(std::string_view text, size_t columns, std::string* out) {
  out->append(" |").append(kInnerWidth - 1 - columns, ' ');
  out->append(text).append(" |\n");
}

}  // namespace

std::string Banner(BannerCharset charset) {
  std::string version(" version ");
  version.append(kVersionText);
  std::string title(kProductTitleText.In(charset));
  title.append(version);

  std::string out;
  AppendRule(&out);
  AppendLeft(kProgramName.In(charset), kProgramName.columns(), &out);
  AppendLeft(title, kProductTitleText.columns() + version.size(), &out);
  AppendLeft("", 0, &out);
  AppendLeft("", 0, &out);
  AppendRight(kGroupName.In(charset), kGroupName.columns(), &out);
  AppendRight(kContact, kContact.size(), &out);
  AppendRight(kCredit, kCredit.size(), &out);
  AppendRule(&out);
  return out;
}

}  // namespace tangocho
