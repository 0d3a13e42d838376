#include "driver/banner.h"

#include <string_view>

#include "pages/text_constants.h"

namespace tangocho {

namespace {

constexpr size_t kInnerWidth = 56;

// "自動HTML英単語帳作成プログラム"
constexpr std::string_view kProgramName =
    "\x8E\xA9\x93\xAE"
    "HTML"
    "\x89\x70\x92\x50\x8C\xEA\x92\xA0\x8D\xEC\x90\xAC\x83\x76\x83\x8D\x83\x4F"
    "\x83\x89\x83\x80";

// "ほしぞら英語研究会(NUVAL)"
constexpr std::string_view kGroupName =
    "\x82\xD9\x82\xB5\x82\xBC\x82\xE7\x89\x70\x8C\xEA\x8C\xA4\x8B\x86\x89\xEF"
    "(NUVAL)";

void AppendRule(std::string* out) {
  out->append(" +").append(kInnerWidth, '-').append("+\n");
}

// A box line with `text` after one blank at the left.
void AppendLeft(std::string_view text, std::string* out) {
  out->append(" | ").append(text);
  out->append(kInnerWidth - 1 - text.size(), ' ').append("|\n");
}

// A box line with `text` before one blank at the right.
void AppendRight(std::string_view text, std::string* out) {
  out->append(" |").append(kInnerWidth - 1 - text.size(), ' ');
  out->append(text).append(" |\n");
}

}  // namespace

std::string Banner() {
  std::string title(kProductTitle);
  title.append(" version ").append(kVersionText);

  std::string out;
  AppendRule(&out);
  AppendLeft(kProgramName, &out);
  AppendLeft(title, &out);
  AppendLeft("", &out);
  AppendLeft("", &out);
  AppendRight(kGroupName, &out);
  AppendRight(kContact, &out);
  AppendRight(kCredit, &out);
  AppendRule(&out);
  return out;
}

}  // namespace tangocho
