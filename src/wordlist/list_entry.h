#ifndef TANGOCHO_WORDLIST_LIST_ENTRY_H_
#define TANGOCHO_WORDLIST_LIST_ENTRY_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "wordlist/delimited_rows.h"
#include "wordlist/line_splitter.h"
#include "wordlist/word_entry.h"

namespace tangocho {

// The entry numbers of every entry, in list order. They grow with the
// list, so no entry is ever dropped however long the list is.
using NumberList = std::vector<int32_t>;

// What an entry's text fields are: the text of the pages they are read
// for, a slash list's fields as mark-up and a CSV or TSV cell as text.
enum class FieldText {
  // The classic pages': Shift_JIS, with references for what it cannot
  // hold; several answer cells joined by "<br>".
  kShiftJis,
  // The modern pages': UTF-8, every character itself; several answer
  // cells joined by a line end, as the modern pages show the answer.
  kUtf8,
};

// One entry of a word list as a pass hands it out: its fields, and where
// it stands in the list, for messages about it. Valid only during the
// call that hands it out.
struct ListEntry {
  WordEntry fields;
  uint32_t line = 1;  // the physical line it starts on, counted from 1
  // The text the number was read from: field 1, or the first cell; absent
  // when the line has no field 1 or the entries are numbered by row.
  std::optional<std::string_view> number_text;
  // The line as read, in the slash format: its pieces, NULs and text.
  const Line* slash_line = nullptr;
  // The row as read, in CSV and TSV: its cells before they became page
  // text, in UTF-8 when `cells_are_utf8` (a Unicode list), else as the
  // list's bytes stand.
  const DelimitedRow* row = nullptr;
  bool cells_are_utf8 = false;
};

// Whoever takes the entries of a pass, one at a time, in list order.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  virtual void OnEntry(const ListEntry& entry) = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_ENTRY_H_
