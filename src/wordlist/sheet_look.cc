#include "wordlist/sheet_look.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "wordlist/delimited_rows.h"
#include "wordlist/entry_reader.h"
#include "wordlist/shift_jis.h"
#include "wordlist/shift_jis_converter.h"

namespace tangocho {

namespace {

constexpr size_t kBlockSize = size_t{64} * 1024;

// The cells a sheet's entries are read from where no header names its
// columns: number, word, answer and label.
constexpr size_t kEntryColumns = 4;

// Whether a row holds text in its first `columns` cells.
bool HasText(const DelimitedRow& row, size_t columns) {
  const auto cells =
      static_cast<std::ptrdiff_t>(std::min(row.cells.size(), columns));
  return row.quote_unclosed ||
         std::any_of(row.cells.begin(), row.cells.begin() + cells,
                     [](std::string_view cell) { return !cell.empty(); });
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
}

// A cell's text as UTF-8, its bytes being Shift_JIS or UTF-8.
std::string Utf8Of(std::string_view cell, bool shift_jis) {
  if (!shift_jis || IsAscii(cell)) return std::string(cell);
  std::string utf8;
  (void)DecodeShiftJis(cell, &utf8);
  return utf8;
}

// `text` without its last character, then "…": a cell cut short. A
// character the cut split is the last one, so it goes whole.
std::string MarkedCut(std::string text) {
  while (!text.empty() &&
         (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
    text.pop_back();
  }
  if (!text.empty()) text.pop_back();
  return text + "\u2026";
}

// Counts the rows as they come, keeping row 1's cells as they stand; what
// they say is read once the list's encoding is known, at its end. Until
// then a row's first cell is judged both ways.
class RowTally {
 public:
  void OnRow(const DelimitedRow& row) {
    if (!seen_first_) {
      if (HasText(row, kMostColumnsLooked)) KeepFirst(row);
      return;
    }
    // A row with text only past the columns an entry is read from (a
    // note beside the list, say) makes no entry.
    if (!HasText(row, kEntryColumns)) return;
    ++later_;
    const std::string_view cell =
        row.cells.empty() ? std::string_view() : row.cells.front();
    if (cell.size() > kLongestCellLooked) return;
    const bool as_utf8 = IsWholeNumber(cell);
    numbered_as_utf8_ += as_utf8 ? 1 : 0;
    if (IsAscii(cell) ? as_utf8 : IsWholeNumber(Utf8Of(cell, true))) {
      ++numbered_as_shift_jis_;
    }
  }

  SheetLook Finish(bool shift_jis) const {
    SheetLook look;
    look.read_whole = true;
    look.first_row_line = first_line_;
    look.first_row_row = first_row_;
    for (const KeptCell& cell : first_) {
      std::string text = Utf8Of(cell.bytes, shift_jis);
      if (cell.cut) text = MarkedCut(std::move(text));
      look.rows.first_row.push_back(std::move(text));
    }
    look.rows.later_rows = later_;
    look.rows.later_numbered =
        shift_jis ? numbered_as_shift_jis_ : numbered_as_utf8_;
    return look;
  }

 private:
  struct KeptCell {
    // cppcheck-suppress unusedStructMember ; read in Finish
    std::string bytes;
    bool cut = false;
  };

  void KeepFirst(const DelimitedRow& row) {
    seen_first_ = true;
    first_line_ = row.line;
    first_row_ = row.row;
    for (std::string_view cell : row.cells) {
      const bool cut = cell.size() > kLongestCellLooked;
      first_.push_back({std::string(cell.substr(0, kLongestCellLooked)), cut});
    }
    // Empty cells at the row's end name no column.
    while (!first_.empty() && first_.back().bytes.empty()) first_.pop_back();
  }

  bool seen_first_ = false;
  std::vector<KeptCell> first_;
  uint32_t first_line_ = 1;
  uint32_t first_row_ = 1;
  uint32_t later_ = 0;
  uint32_t numbered_as_utf8_ = 0;
  uint32_t numbered_as_shift_jis_ = 0;
};

// The rows of the list's text, which is UTF-8 once a Unicode list is
// converted, and the list's own bytes while its encoding is unknown or
// Shift_JIS: separators, quotes and line ends are ASCII in both.
class SheetRowsReader {
 public:
  SheetRowsReader(ListSyntax syntax, std::optional<ListEncoding> encoding)
      : encoding_(encoding),
        rows_(syntax == ListSyntax::kTsv ? '\t' : ',', kMostColumnsLooked) {
    if (encoding && *encoding != ListEncoding::kShiftJis) {
      converter_.emplace(*encoding);
    }
  }

  // Memory that runs out here is thrown as ListOutOfMemory with the row
  // reached, as the readers of the passes throw it; so in Finish.
  void Feed(std::string_view raw) {
    try {
      if (!encoding_) detector_.Feed(raw);
      if (converter_) {
        scratch_.clear();
        raw = converter_->Convert(raw, &scratch_);
      }
      rows_.Feed(raw, OnRow{tally_});
    } catch (const std::bad_alloc&) {
      throw ListOutOfMemory({rows_.row_in_hand(), true});
    }
  }

  bool ended() const { return rows_.ended_at_ctrl_z(); }

  SheetLook Finish() {
    try {
      if (converter_) {
        scratch_.clear();
        converter_->Finish(&scratch_);
        rows_.Feed(scratch_, OnRow{tally_});
      }
      rows_.Finish(OnRow{tally_});
    } catch (const std::bad_alloc&) {
      throw ListOutOfMemory({rows_.row_in_hand(), true});
    }
    const bool shift_jis = encoding_ ? *encoding_ == ListEncoding::kShiftJis
                                     : !detector_.Finish();
    return tally_.Finish(shift_jis);
  }

 private:
  struct OnRow {
    RowTally& tally;
    void operator()(const DelimitedRow& row) const { tally.OnRow(row); }
  };

  std::optional<ListEncoding> encoding_;  // none: told at the end
  std::optional<Utf8Converter> converter_;
  Utf8Detector detector_;
  std::string scratch_;
  DelimitedRowReader rows_;
  RowTally tally_;
};

}  // namespace

SheetLook LookAtSheet(ByteSource& source, const EncodingChoice& choice,
                      ListSyntax syntax) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  // The first bytes, for a byte order mark, as the number pass takes them.
  std::string head;
  bool source_ended = false;
  while (!choice.named && head.size() < 3) {
    const size_t n = source.Read(block.get(), kBlockSize);
    if (n == 0) {
      source_ended = true;
      break;
    }
    head.append(block.get(), n);
  }
  std::optional<ListEncoding> encoding = choice.named;
  if (!encoding) {
    if (std::optional<ByteOrderMark> mark =
            SniffByteOrderMark(head, true).mark) {
      encoding = mark->encoding;
    }
  }
  SheetRowsReader reader(syntax, encoding);
  reader.Feed(head);
  while (!source_ended && !reader.ended()) {
    const size_t n = source.Read(block.get(), kBlockSize);
    if (n == 0) break;
    reader.Feed({block.get(), n});
  }
  if (source.error() != 0 && !reader.ended()) return SheetLook{};
  return reader.Finish();
}

}  // namespace tangocho
