#ifndef TANGOCHO_CHECK_ENTRY_CHECKS_H_
#define TANGOCHO_CHECK_ENTRY_CHECKS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/entry_facts.h"
#include "check/warning_collector.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"

namespace tangocho {

// The checks that look at one entry as the page pass hands it out: its
// number, its bytes, a line cut into pieces or by a NUL. What they find
// is told to `warnings`; what the checks at the list's end need of each
// entry is kept as its EntryFacts.
class EntryChecks {
 public:
  EntryChecks(ListEncoding encoding, WarningCollector& warnings)
      : encoding_(encoding), warnings_(warnings) {}

  // Makes room for the facts of `count` entries at once (those the number
  // pass found), so they are never grown and copied.
  void ExpectEntries(size_t count) { facts_.reserve(count); }
  void OnEntry(const ListEntry& entry);
  // After the last entry: tells a cut line the list ended with.
  void Finish();

  // Each entry's facts, in list order.
  const std::vector<EntryFacts>& facts() const { return facts_; }

  // The rows whose number cell holds no number, told at the end (one
  // warning when no row has a number at all).
  struct RowWithoutNumber {
    uint32_t line;
    uint32_t row;
    std::string cell;
  };
  const std::vector<RowWithoutNumber>& rows_without_number() const {
    return rows_without_number_;
  }
  bool any_row_has_number() const { return any_row_has_number_; }

  // Lines of the slash format that look like CSV or TSV rows: no slash,
  // but commas or tabs. Counted over the lines that hold any text.
  struct CellLikeLines {
    size_t lines_with_text = 0;
    size_t with_commas = 0;
    size_t with_tabs = 0;
    uint32_t first_line = 0;
  };
  const CellLikeLines& cell_like_lines() const { return cell_like_; }

  // Rows numbered by row whose first cell is a number, of how many.
  struct NumberedFirstCells {
    size_t rows = 0;
    size_t numbers = 0;
    uint32_t first_line = 0;
  };
  const NumberedFirstCells& numbered_first_cells() const {
    return numbered_first_;
  }

 private:
  // A physical line being read in pieces.
  struct CutLine {
    uint32_t line = 0;
    size_t pieces = 0;
    size_t bytes = 0;
    std::vector<int32_t> numbers;  // of the first few pieces
  };

  void CheckSlashLine(const ListEntry& entry, EntryFacts& facts);
  void CheckRow(const ListEntry& entry);
  void CountCellLikeLine(const Line& line, uint32_t line_number);
  void CountNumberedFirstCell(const ListEntry& entry);
  void CheckNumber(const ListEntry& entry, EntryFacts& facts);
  void CheckBytes(std::string_view bytes, bool may_end_in_a_cut,
                  uint32_t line, const std::string& where);
  void EndCutLine();

  ListEncoding encoding_;
  WarningCollector& warnings_;
  std::vector<EntryFacts> facts_;
  CutLine cut_;
  std::vector<RowWithoutNumber> rows_without_number_;
  bool any_row_has_number_ = false;
  CellLikeLines cell_like_;
  NumberedFirstCells numbered_first_;
};

// "001, 002 and 003", or "001, 002, 003, 004, 005 and 7 more" when
// `total` is more than the names given.
std::string NamedList(const std::vector<std::string>& names, size_t total);

// "row 12: " for an entry of a CSV or TSV list, "" for a line.
std::string WhereIs(const EntryFacts& facts);

}  // namespace tangocho

#endif  // TANGOCHO_CHECK_ENTRY_CHECKS_H_
