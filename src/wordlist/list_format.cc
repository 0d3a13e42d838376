/*
 * Turns the command line's words for a list's format into values, and finds the choices that do
 * not go together. SettleListFormat fixes the syntax first and then has the cell options checked
 * against it, because they are refused for slash lists only. Errors travel in two ways: the string
 * returned by SettleListFormat and CellOptionsWithSlash is itself the message, with nullopt for
 * success, while ParseColumns returns nullopt on failure and writes to `error`.
 */
#include "wordlist/list_format.h"

#include <algorithm>

namespace tangocho {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `end` in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  // Must come first: for a shorter text, the subtraction below would point before its start.
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - end.size(),
                    [](char a, char b) { return a == Lower(b); });
}

std::optional<Column> ParseColumn(std::string_view name) {
  if (name == "number") return Column::kNumber;
  if (name == "word") return Column::kWord;
  if (name == "answer") return Column::kAnswer;
  if (name == "label") return Column::kLabel;
  if (name == "-") return Column::kSkipped;
  return std::nullopt;
}

}  // namespace

std::optional<ListSyntax> ParseListSyntax(std::string_view name) {
  if (name == "slash") return ListSyntax::kSlash;
  if (name == "csv") return ListSyntax::kCsv;
  if (name == "tsv") return ListSyntax::kTsv;
  return std::nullopt;
}

std::optional<ListSyntax> SyntaxOfFileName(std::string_view file_name) {
  if (EndsWithIgnoringCase(file_name, ".csv")) return ListSyntax::kCsv;
  if (EndsWithIgnoringCase(file_name, ".tsv") ||
      EndsWithIgnoringCase(file_name, ".tab")) {
    return ListSyntax::kTsv;
  }
  return std::nullopt;
}

std::optional<std::string> SettleListFormat(std::string_view list_name,
                                            ListFormat* format) {
  // A syntax that was named wins over the file name, and for "-" the syntax already in `format`
  // stays. Otherwise "words.CSV" gives kCsv and "words.txt" falls back to kSlash.
  if (!format->syntax_named && list_name != "-") {
    format->syntax = SyntaxOfFileName(list_name).value_or(ListSyntax::kSlash);
  }
  return CellOptionsWithSlash(*format);
}

std::optional<std::string> CellOptionsWithSlash(const ListFormat& format) {
  if (format.syntax != ListSyntax::kSlash) return std::nullopt;
  if (format.auto_number) {
    return "--auto-number goes with --format=csv or --format=tsv";
  }
  if (format.header) return "--header goes with --format=csv or --format=tsv";
  // `header` was ruled out just above, so a header choice that was made can only be --no-header.
  if (format.header_told) {
    return "--no-header goes with --format=csv or --format=tsv";
  }
  if (format.columns) return "--columns goes with --format=csv or --format=tsv";
  return std::nullopt;
}

std::optional<std::vector<Column>> ParseColumns(std::string_view names,
                                                std::string* error) {
  std::vector<Column> columns;
  for (size_t start = 0;;) {
    // min turns npos into the end of the names, which marks the last one. In "number,word" the
    // comma is at 6, the next name starts at 7, and the loop ends at 11. An empty name, as after
    // the comma in "word,", is refused as invalid.
    const size_t comma = std::min(names.find(',', start), names.size());
    const std::string_view name = names.substr(start, comma - start);
    const std::optional<Column> column = ParseColumn(name);
    if (!column) {
      *error = "invalid column '" + std::string(name) +
               "' in --columns (number, word, answer, label or -)";
      return std::nullopt;
    }
    // Several answer cells can be joined and any number of cells skipped, but an entry has one
    // number, one word and one label.
    const bool once_only = *column != Column::kAnswer &&
                           *column != Column::kSkipped;
    if (once_only &&
        std::find(columns.begin(), columns.end(), *column) != columns.end()) {
      *error = "column '" + std::string(name) +
               "' named twice in --columns (only answer may be)";
      return std::nullopt;
    }
    columns.push_back(*column);
    if (comma == names.size()) break;
    start = comma + 1;
  }
  if (std::find(columns.begin(), columns.end(), Column::kWord) ==
      columns.end()) {
    *error = "--columns names no word column";
    return std::nullopt;
  }
  return columns;
}

std::vector<Column> ColumnsInUse(const ListFormat& format) {
  // Named columns win over the defaults, even when auto_number is set.
  if (format.columns) return *format.columns;
  if (format.auto_number) {
    return {Column::kWord, Column::kAnswer, Column::kLabel};
  }
  return {Column::kNumber, Column::kWord, Column::kAnswer, Column::kLabel};
}

bool NumberedByRow(const ListFormat& format) {
  // Judged by the columns, not by auto_number: naming just "word,answer" also numbers the entries
  // by row.
  const std::vector<Column> columns = ColumnsInUse(format);
  return std::find(columns.begin(), columns.end(), Column::kNumber) ==
         columns.end();
}

}  // namespace tangocho
