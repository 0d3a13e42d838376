#ifndef TANGOCHO_SITE_LIST_CHECKER_H_
#define TANGOCHO_SITE_LIST_CHECKER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "site/list_warnings.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"
#include "wordlist/list_format.h"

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
  ListChecker(ListEncoding encoding, const ListFormat& format);

  // The list's bytes as read (the first few blocks are enough): a list
  // read as bytes that has a NUL in every other place is likely UTF-16.
  void OnRawBytes(std::string_view raw);

  // Each entry of the page pass, in list order.
  void OnEntry(const ListEntry& entry);

  // After the page pass: `bytes_after_ctrl_z` tells whether anything stood
  // after a Ctrl-Z that ended the list; the numbers are the page pass's
  // and the check pass's, which the NEXT links were made from.
  ListWarnings Finish(const EntryReader& reader, bool bytes_after_ctrl_z,
                      const NumberList& page_numbers,
                      const NumberList& checked_numbers);

 private:
  // What is known of each entry, by position.
  enum Flag : uint8_t {
    kTold = 1,         // told already; what follows from it is not
    kFieldsCut = 2,    // a cut or a NUL took its last fields: told so
    kNoWord = 4,
    kNoAnswer = 8,
    kNoLabel = 16,
  };

  // A physical line being read in pieces.
  struct CutLine {
    uint32_t line = 0;
    size_t pieces = 0;
    size_t bytes = 0;
    std::vector<int32_t> numbers;  // of the first few pieces
  };

  // A row whose number cell holds no number.
  struct RowWithoutNumber {
    uint32_t line;
    uint32_t row;
    std::string cell;
  };

  void Add(WarningKind kind, uint32_t line, std::string text);
  void CheckSlashLine(const ListEntry& entry, size_t position);
  void CheckRow(const ListEntry& entry);
  void CheckNumber(const ListEntry& entry, size_t position);
  void CheckBytes(std::string_view bytes, bool may_end_in_a_cut,
                  uint32_t line, const std::string& where);
  void EndCutLine();
  void TellRowsWithoutNumbers();
  void TellDuplicates(const NumberList& page_numbers);
  void TellMissingFields();
  void TellUnreachable(const NumberList& page_numbers,
                       const NumberList& checked_numbers);
  // "row 12: " for a row of a CSV or TSV list, "" for a line.
  std::string Where(size_t position) const;
  bool LooksLikeUtf16() const;

  ListEncoding encoding_;
  ListFormat format_;
  std::vector<WarningGroup> groups_;

  std::vector<uint32_t> lines_;  // each entry's physical line
  std::vector<uint32_t> rows_;   // each entry's row, in CSV and TSV
  std::vector<uint8_t> flags_;
  CutLine cut_;
  std::vector<RowWithoutNumber> rows_without_number_;
  bool any_row_has_number_ = false;

  // NULs at even and odd offsets of the list's first bytes.
  size_t raw_seen_ = 0;
  std::array<size_t, 2> nuls_ = {0, 0};
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_LIST_CHECKER_H_
