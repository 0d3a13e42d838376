#ifndef TANGOCHO_WORDLIST_SHEET_SHAPE_H_
#define TANGOCHO_WORDLIST_SHEET_SHAPE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/list_format.h"

namespace tangocho {

// What a spreadsheet's CSV or TSV export says of its own shape, read
// before anything is made of it: whether its first row is a header, which
// column holds what, and whether the entries are numbered by a column or
// by row. The command line guesses what it is not told; the dialogue
// never guesses.

// What a header cell names, its case, width and blanks aside.
enum class ColumnName : uint8_t {
  kNone,      // no name this program knows
  kNumber,    // number, no., #, 番号, id
  kWord,      // word, term, front, 見出し語, 単語, ...
  kAnswer,    // answer, meaning, 意味, 訳, reading, 読み, ...
  kLabel,     // label, part of speech, 品詞, level, unit, tags, ...
  kLanguage,  // english, japanese, 英語, 日本語, ...: word, then answer
  kLeftOut,   // example, 例文, note, メモ: read and left out
};

// The name of a header cell (UTF-8).
ColumnName NameOfColumn(std::string_view cell);

// True when `cell` (UTF-8) is a whole number: blanks around, an optional
// sign, decimal digits, ASCII or full-width.
bool IsWholeNumber(std::string_view cell);

// What one look at the rows of a sheet found. Cells are UTF-8.
struct SheetRows {
  std::vector<std::string> first_row;  // row 1's cells; empty: no rows
  uint32_t later_rows = 0;             // rows 2 ... n
  uint32_t later_numbered = 0;  // of those, a whole number in the first cell
};

// What the user told of the shape; the rest is guessed.
struct ShapeTold {
  std::optional<bool> header = std::nullopt;  // --header, --no-header
  bool auto_number = false;                   // --auto-number
  std::optional<std::vector<Column>> columns = std::nullopt;  // --columns
};

// The shape decided.
struct SheetShape {
  bool header = false;
  std::vector<Column> columns;  // what each column holds, in order
  bool numbered_by_row = false;  // no number column: 1, 2, 3 ...
  // The header's cells that name nothing in use (unknown names, columns
  // left out), for the line that tells the decision.
  std::vector<std::string> left_out;
  // Row 1 is an entry though it reads as a header (two column names at
  // least), and --no-header did not say so: worth a warning.
  bool first_row_looks_like_a_header = false;
};

// The part of a sheet's rows whose first cell must be a whole number for
// the first column to be the entries' numbers: 90 %.
inline constexpr uint32_t kNumberedShareInTenths = 9;

SheetShape DecideSheetShape(const SheetRows& rows, const ShapeTold& told);

// "header row (word, meaning, part of speech); columns word, answer,
// label; entries numbered 1-40", as the line that tells the decision
// says it; `entries` counts the entries the rows make.
std::string DescribeSheetShape(const SheetShape& shape,
                               const SheetRows& rows, uint32_t entries);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHEET_SHAPE_H_
