/*
 * Appends attributes to the end of a page's mark-up, the key attribute through the same writer as
 * the others, with a fixed value chosen by its fields.
 */
#include "pages/drill_attributes.h"

#include "pages/append_pieces.h"

namespace tangocho {

using namespace std::string_view_literals;  // "..."sv: no strlen per append

void AppendDrillAttribute(std::string_view name, std::string_view plain_text,
                          std::string* out) {
  // Empty text comes this way too and gives name="".
  if (plain_text.find('"') == std::string_view::npos) {
    AppendPieces(out, " "sv, name, "=\""sv, plain_text, "\""sv);
    return;
  }
  out->append(" "sv).append(name).append("=\""sv);
  for (size_t from = 0; from < plain_text.size();) {
    const size_t quote = plain_text.find('"', from);
    // With no quote left, npos - from is more than remains, so substr stops at the end; a"b goes
    // out as a, &quot;, b.
    out->append(plain_text.substr(from, quote - from));
    if (quote == std::string_view::npos) break;
    out->append("&quot;"sv);
    from = quote + 1;
  }
  out->append("\""sv);
}

void AppendKeyAttribute(KeyFields fields, std::string* out) {
  switch (fields) {
    // Leaves `out` untouched, without even an empty attribute.
    case KeyFields::kWord:
      return;
    case KeyFields::kWordLabel:
      AppendDrillAttribute(kKeyAttribute, "word label", out);
      return;
    case KeyFields::kWordLabelAnswer:
      AppendDrillAttribute(kKeyAttribute, "word label answer", out);
      return;
  }
}

}  // namespace tangocho
