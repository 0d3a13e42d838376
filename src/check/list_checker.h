#ifndef TANGOCHO_CHECK_LIST_CHECKER_H_
#define TANGOCHO_CHECK_LIST_CHECKER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/entry_checks.h"
#include "check/list_warnings.h"
#include "check/warning_collector.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"

namespace tangocho {

// Finds what is wrong with a list while the page pass reads it, without
// reading it again and without changing a byte of any page: entries with
// no number or a doubtful one, numbers used twice, cut lines, bytes that
// do not read right, missing fields, a Ctrl-Z or NUL that drops text, and
// entries the NEXT walk never reaches. A line is told for the first thing
// wrong with it, not again for what follows from it: a blank line is "no
// entry number", not also a duplicate of 000 or a line with missing
// fields, and the later pieces of a cut line are told by the cut alone.
class ListChecker {
 public:
  explicit ListChecker(ListEncoding encoding)
      : encoding_(encoding), entries_(encoding, warnings_) {}

  // The list's bytes as read (the first few blocks are enough): a list
  // read as bytes that has a NUL in every other place is likely UTF-16.
  void OnRawBytes(std::string_view raw);

  // The page pass is to hand it about `count` entries.
  void ExpectEntries(size_t count) { entries_.ExpectEntries(count); }
  // Each entry of the page pass, in list order.
  void OnEntry(const ListEntry& entry) { entries_.OnEntry(entry); }

  // Row 1 of a sheet, on line `line` and at row `row`, was read as an
  // entry though its cells `names` name columns, as a header's do.
  void TellHeaderLikeFirstRow(uint32_t line, uint32_t row,
                              const std::vector<std::string>& names);

  // What the checks at the list's end are given.
  struct ListEnd {
    const EntryReader& reader;
    // Whether anything stood after a Ctrl-Z that ended the list.
    bool bytes_after_ctrl_z = false;
    const NumberList& page_numbers;  // the page pass's
    const NumberList& list_numbers;  // the number pass's
    // Whether pages link NEXT by list order, which can leave an entry
    // reached from the index only.
    bool next_walk = true;
    // Whether a missing field shows as "(null)" on the pages, rather than
    // as nothing.
    bool fields_show_null = true;
  };
  ListWarnings Finish(const ListEnd& end);

 private:
  bool LooksLikeUtf16() const;
  // Whether the list holds anything besides a byte order mark.
  bool HoldsText() const;
  std::optional<ListWarning> LooksLikeCells() const;
  void TellNoEntries(const EntryReader& reader);
  void TellDroppedCells(const EntryReader& reader);
  void TellNumbersAsWords(const ListFormat& format);

  ListEncoding encoding_;
  WarningCollector warnings_;
  EntryChecks entries_;
  // NULs at even and odd offsets of the list's first bytes.
  size_t raw_seen_ = 0;
  std::array<size_t, 2> nuls_ = {0, 0};
  std::string head_;  // the list's first bytes, for a byte order mark
  uint64_t raw_total_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_CHECK_LIST_CHECKER_H_
