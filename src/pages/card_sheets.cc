#include "pages/card_sheets.h"

#include "pages/interface_texts.h"

namespace tangocho {

using namespace std::string_view_literals;

namespace {

void AppendLang(const std::optional<std::string>& tag, std::string* out) {
  if (!tag) return;
  out->append(" lang=\""sv).append(*tag).append("\""sv);
}

// A sheet of one side: its heading, then its cells.
void AppendSheet(std::string_view side_class, std::string_view heading,
                 size_t sheet, const std::string& cells, std::string* out) {
  constexpr std::string_view kSheet = "{sheet}";
  // A heading without the placeholder leaves `at` as npos: substr(0, at) is then the whole heading
  // and no number is written.
  const size_t at = heading.find(kSheet);
  out->append("<section class=\"cardsheet"sv).append(side_class).append(
      "\">\n<h2>"sv);
  out->append(heading.substr(0, at));
  if (at != std::string_view::npos) {
    out->append(std::to_string(sheet)).append(heading.substr(at + kSheet.size()));
  }
  out->append("</h2>\n<div class=\"cardgrid\">\n"sv).append(cells).append(
      "</div>\n</section>\n"sv);
}

// The cell of the back of `entry`'s card.
void AppendBack(const ModernSite& site, const ModernEntry& entry,
                std::string* out) {
  out->append("<div class=\"cardcell\"><small>"sv).append(entry.number);
  out->append("</small><b"sv);
  AppendLang(site.answer_lang, out);
  out->append(">"sv).append(entry.answer).append("</b></div>\n"sv);
}

constexpr std::string_view kEmptyCell = "<div class=\"cardcell\"></div>\n";

}  // namespace

void CardSheets::Add(const ModernSite& site, const ModernEntry& entry,
                     std::string* out) {
  fronts_.append("<div class=\"cardcell\"><small>"sv).append(entry.number);
  fronts_.append("</small><b"sv);
  AppendLang(site.word_lang, &fronts_);
  fronts_.append(">"sv).append(entry.word).append("</b><small"sv);
  AppendLang(site.label_lang, &fronts_);
  fronts_.append(">"sv).append(entry.label).append("</small></div>\n"sv);

  // The right card's back goes first: the row reads mirrored. Each back
  // is made where it stays, in buffers kept from card to card.
  if (cards_ % 2 == 0) {
    left_back_.clear();
    AppendBack(site, entry, &left_back_);
  } else {
    AppendBack(site, entry, &backs_);
    backs_.append(left_back_);
  }
  if (++cards_ == kCardsPerSheet) AppendSheets(site, out);
}

void CardSheets::Finish(const ModernSite& site, std::string* out) {
  if (cards_ > 0) AppendSheets(site, out);
}

void CardSheets::AppendSheets(const ModernSite& site, std::string* out) {
  // With 7 cards the fourth row has one: an empty cell ends the fronts, and one stands before the
  // last back, so both sheets have eight cells.
  if (cards_ % 2 == 1) {
    // A left card alone: its back stands on the right.
    fronts_.append(kEmptyCell);
    backs_.append(kEmptyCell).append(left_back_);
  }
  ++sheets_;
  AppendSheet(""sv, UiText(site.ui, TextIndex("cardFronts")), sheets_,
              fronts_, out);
  AppendSheet(" back"sv, UiText(site.ui, TextIndex("cardBacks")), sheets_,
              backs_, out);
  // sheets_ is not reset, so the next pair's headings carry the next number.
  fronts_.clear();
  backs_.clear();
  left_back_.clear();
  cards_ = 0;
}

}  // namespace tangocho
