#ifndef TANGOCHO_WORDLIST_LIST_FORMAT_H_
#define TANGOCHO_WORDLIST_LIST_FORMAT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tangocho {

// How a list's lines are cut into fields.
enum class ListSyntax {
  kSlash,  // the classic format: number/word/answer/label
  kCsv,    // comma-separated cells, as spreadsheets write them
  kTsv,    // tab-separated cells, the same way
};

// What a column of a CSV or TSV list holds.
enum class Column : uint8_t {
  kNumber,
  kWord,
  kAnswer,  // may stand more than once: the cells are joined
  kLabel,
  kSkipped,  // read and left out
};

struct ListFormat {
  ListSyntax syntax = ListSyntax::kSlash;
  // CSV and TSV only: the columns are word, answer and label, and the
  // entries are numbered 1, 2, 3... in row order.
  bool auto_number = false;
  // CSV and TSV only: the first row is a header and makes no entry.
  bool header = false;
  // --header or --no-header was given: `header` is the user's word.
  bool header_told = false;
  // CSV and TSV only: what the user did not tell of the sheet's shape
  // (the header, the columns) is read from its rows before it is read
  // for its entries. The command line's LIST runs guess; the dialogue
  // never does.
  bool guess_shape = false;
  // The syntax was named (-f); otherwise the list's name may tell it.
  bool syntax_named = false;
  // CSV and TSV only: what each column holds, in order, as the user
  // named them; nullopt for the columns auto_number implies.
  std::optional<std::vector<Column>> columns = std::nullopt;
};

// The syntax a command-line name stands for: "slash", "csv" or "tsv".
std::optional<ListSyntax> ParseListSyntax(std::string_view name);

// The syntax a list's file name tells by its extension, in any case:
// ".csv" for CSV, ".tsv" and ".tab" for TSV; nullopt for any other.
std::optional<ListSyntax> SyntaxOfFileName(std::string_view file_name);

// Settles the syntax of the list named `list_name` ("-" for standard
// input, which has no name to go by): the one named, else the one its
// extension tells, else the slash format. Returns the usage error when
// options of CSV and TSV meet the slash format.
std::optional<std::string> SettleListFormat(std::string_view list_name,
                                            ListFormat* format);

// The usage error of options of CSV and TSV given with the slash format.
std::optional<std::string> CellOptionsWithSlash(const ListFormat& format);

// The columns a "--columns" list names, comma-separated; nullopt with
// the usage error in `error` for a list that makes no sense.
std::optional<std::vector<Column>> ParseColumns(std::string_view names,
                                                std::string* error);

// The columns a CSV or TSV list is read by: those named, else number,
// word, answer and label (without number when rows are numbered).
std::vector<Column> ColumnsInUse(const ListFormat& format);

// Whether the entries are numbered 1, 2, 3... by row: no number column.
bool NumberedByRow(const ListFormat& format);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_FORMAT_H_
