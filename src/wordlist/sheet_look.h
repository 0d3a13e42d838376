#ifndef TANGOCHO_WORDLIST_SHEET_LOOK_H_
#define TANGOCHO_WORDLIST_SHEET_LOOK_H_

#include <cstdint>

#include "wordlist/byte_source.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_format.h"
#include "wordlist/sheet_shape.h"

namespace tangocho {

// What one read of a CSV or TSV list finds of its shape, before the number
// pass: row 1's cells, and of rows 2 ... n how many there are and how many
// hold a whole number in their first cell. Row 1 is the first row with
// text; a later row counts when one of its first four cells (number,
// word, answer and label, where no header names the columns) holds text,
// as a row makes an entry only then.
struct SheetLook {
  bool read_whole = false;  // false: a read failed part way
  SheetRows rows;
  uint32_t first_row_line = 1;  // the line row 1 starts on
  uint32_t first_row_row = 1;   // its place among the rows, empty ones too
};

// The most columns of a row the look reads: a header names no more, and
// later rows are judged by their first cell alone.
inline constexpr size_t kMostColumnsLooked = 64;

// The most bytes of a cell the look keeps: no column name and no entry
// number is longer. A longer cell of row 1 is kept cut, "…" after it.
inline constexpr size_t kLongestCellLooked = 256;

// Reads the whole of `source` as a list in `syntax` (CSV or TSV), in the
// encoding the number pass would settle on for `choice` (a byte order
// mark; else UTF-8 when the bytes are valid UTF-8; else Shift_JIS). Cells
// come out as UTF-8 whatever the list's encoding.
SheetLook LookAtSheet(ByteSource& source, const EncodingChoice& choice,
                      ListSyntax syntax);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHEET_LOOK_H_
