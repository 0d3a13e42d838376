#ifndef TANGOCHO_WORDLIST_DELIMITED_ROWS_H_
#define TANGOCHO_WORDLIST_DELIMITED_ROWS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tangocho {

// One row of a CSV or TSV list, as a DelimitedRowReader delivers it.
struct DelimitedRow {
  // The row's cells in order; a short row simply has fewer. The views
  // point into the reader and stay valid until it delivers the next row.
  std::vector<std::string_view> cells;
  // The physical line the row starts on: 1 + the line ends (CR LF, LF
  // or a lone CR) before its first byte, those inside quoted cells of
  // earlier rows included.
  uint32_t line = 0;
  // The row's place among all rows of the input, counted from 1 with
  // the skipped empty ones, as a spreadsheet numbers the rows it shows.
  uint32_t row = 0;
  // The input ended inside a quoted cell: the rest of the input became
  // that cell. quote_line is the line its opening quote stands on (0
  // when quote_unclosed is false).
  bool quote_unclosed = false;
  uint32_t quote_line = 0;
  // A quoted cell that ran over several lines and whose closing quote
  // has text after it, as a stray quote meant as text makes one that
  // swallows the rows after it: the line its opening quote stands on and
  // the line of that closing quote (0 and 0 when there is none). The
  // first such cell of the row.
  uint32_t stray_quote_line = 0;
  uint32_t stray_quote_end_line = 0;
  // The cells past the first max_cells that hold text.
  uint32_t dropped_cells_with_text = 0;
};

// Reads CSV or TSV rows the way spreadsheets write them, from a list's
// bytes fed in chunks of any size; the rows do not depend on where the
// chunks split. It works on bytes and only looks at comma or TAB, quote,
// CR, LF and 0x1A, none of which is ever part of a Shift_JIS or UTF-8
// multi-byte character, so text in either passes through unchanged.
//
//  - A row ends at LF, CR LF or a lone CR outside quotes, as Excel and
//    LibreOffice read them (older Mac spreadsheets end rows with CR); its
//    line end belongs to no cell. Every one of them counts as a line.
//  - A cell that starts with a quote runs to the next lone quote: the
//    separator, CR and LF are bytes of it, "" is one quote, and CR LF
//    comes out as a single LF (the pages write every LF as CR LF); a lone
//    CR stays a CR of the cell, though it counts as a line. Bytes
//    after the closing quote up to the next separator or line end are
//    added as they stand ("ab"c gives abc). A quote anywhere else is an
//    ordinary byte.
//  - A 0x1A byte ends the input for good, inside quotes too; nothing
//    after it is read.
//  - A row whose cells are all empty (a bare line end, ",,," or "") is
//    not delivered, except one that ends in a quote never closed, so that
//    the quote can be reported. A row with text only in cells past
//    max_cells is delivered, with its kept cells empty, so that what was
//    dropped can be told.
//
// Memory grows with the longest row, never with the number of rows.
class DelimitedRowReader {
 public:
  static constexpr size_t kAllCells = std::numeric_limits<size_t>::max();

  // `separator` is ',' for CSV and '\t' for TSV. Cells past the first
  // `max_cells` of a row are read (their quotes and line ends count) but
  // dropped as if the row ended before them: they take no memory, and
  // only the ones that hold text are counted.
  explicit DelimitedRowReader(char separator, size_t max_cells = kAllCells);
  DelimitedRowReader(const DelimitedRowReader&) = delete;
  DelimitedRowReader& operator=(const DelimitedRowReader&) = delete;

  // Reads the next bytes of the input and calls
  // on_row(const DelimitedRow&) for every row they complete. Bytes fed
  // after a 0x1A byte or after Finish are ignored.
  template <typename OnRow>
  void Feed(std::string_view bytes, OnRow&& on_row) {
    bytes = BeforeEndOfFile(bytes);
    while (!bytes.empty() && Consume(&bytes)) on_row(std::as_const(row_));
  }

  // The end of the input: delivers the row in progress, if any (a last
  // row without a line end, or one cut short by 0x1A or by a quote never
  // closed). Later calls deliver nothing.
  template <typename OnRow>
  void Finish(OnRow&& on_row) {
    if (FinishRow()) on_row(std::as_const(row_));
  }

  // The physical line the next byte belongs to, counted from 1.
  uint32_t line() const { return line_; }

  // The row being read, or the one just delivered, numbered as
  // DelimitedRow::row.
  uint32_t row_in_hand() const { return delivered_ ? rows_ : rows_ + 1; }

  // True when a 0x1A byte ended the input.
  bool ended_at_ctrl_z() const { return ctrl_z_; }

 private:
  // Where the scan stands between two bytes.
  enum class State : uint8_t {
    kCellStart,    // before a cell's first byte
    kPlain,        // in an unquoted cell or after a closing quote
    kPlainCr,      // after a CR outside quotes, which ended the row
    kQuoted,       // inside quotes
    kQuotedCr,     // after a CR inside quotes
    kQuotedQuote,  // after a quote inside quotes: "" or the closing one
  };

  // The part of `bytes` before the first 0x1A byte, noting that one was
  // found; nothing once the input has ended.
  std::string_view BeforeEndOfFile(std::string_view bytes);
  // Scans `bytes` up to the end of the next row worth delivering, drops
  // what it scanned from `bytes` and returns true with the row in row_;
  // returns false, all of `bytes` scanned, when no row ended in them.
  bool Consume(std::string_view* bytes);
  // Ends the input; true when a last row is waiting in row_.
  bool FinishRow();

  void Append(const char* begin, const char* end);
  void EndCell();
  // Closes the row at its line end; true when it is worth delivering.
  bool EndRow(bool quote_unclosed);
  void StartRow();
  // After the closing quote of a cell: notes a stray quote when the cell
  // ran over lines and text follows the quote.
  void NoteStrayQuote(char after_closing_quote);
  void CountLine();

  const char separator_;
  const size_t max_cells_;
  // The bytes that end a run of an unquoted cell: separator, CR and LF.
  std::array<bool, 256> plain_stop_{};

  State state_ = State::kCellStart;
  std::string text_;          // the kept cells of this row, back to back
  std::vector<size_t> ends_;  // where each finished kept cell ends in text_
  size_t cell_ = 0;           // this cell's index in its row
  uint32_t line_ = 1;         // the physical line of the next byte
  uint32_t row_line_ = 1;
  uint32_t quote_line_ = 0;
  uint32_t stray_quote_line_ = 0;
  uint32_t stray_quote_end_line_ = 0;
  bool dropped_cell_has_text_ = false;
  uint32_t dropped_cells_with_text_ = 0;
  uint32_t rows_ = 0;         // rows ended so far, the empty ones too
  bool delivered_ = false;    // row_ points into text_ and ends_
  bool ctrl_z_ = false;
  bool finished_ = false;
  DelimitedRow row_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_DELIMITED_ROWS_H_
