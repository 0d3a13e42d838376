#ifndef TANGOCHO_WORDLIST_LIST_FORMAT_H_
#define TANGOCHO_WORDLIST_LIST_FORMAT_H_

#include <optional>
#include <string_view>

namespace tangocho {

// How a list's lines are cut into fields.
enum class ListSyntax {
  kSlash,  // the classic format: number/word/answer/label
  kCsv,    // comma-separated cells, as spreadsheets write them
  kTsv,    // tab-separated cells, the same way
};

struct ListFormat {
  ListSyntax syntax = ListSyntax::kSlash;
  // CSV and TSV only: the columns are word, answer and label, and the
  // entries are numbered 1, 2, 3... in row order.
  bool auto_number = false;
  // CSV and TSV only: the first row is a header and makes no entry.
  bool header = false;
};

// The syntax a command-line name stands for: "slash", "csv" or "tsv".
std::optional<ListSyntax> ParseListSyntax(std::string_view name);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_FORMAT_H_
