#include "wordlist/list_format.h"

namespace tangocho {

std::optional<ListSyntax> ParseListSyntax(std::string_view name) {
  if (name == "slash") return ListSyntax::kSlash;
  if (name == "csv") return ListSyntax::kCsv;
  if (name == "tsv") return ListSyntax::kTsv;
  return std::nullopt;
}

}  // namespace tangocho
