#ifndef TANGOCHO_WORDLIST_ENTRY_READER_H_
#define TANGOCHO_WORDLIST_ENTRY_READER_H_

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"
#include "wordlist/list_format.h"

namespace tangocho {

// Turns a word list's raw bytes, pushed in blocks, into its entries: the
// list is cut into entries in its format (lines split at slashes, or rows
// of CSV or TSV cells), and their fields are made the text of the pages
// they are read for (FieldText). For the classic pages the list is first
// made Shift_JIS (a Shift_JIS list's bytes stand as they are); for the
// modern pages each field is decoded to UTF-8 once, from whatever the
// list is in, and a slash list is cut where the classic reading cuts it.
// Where a list was being read when memory ran out: a CSV or TSV row
// (numbered as a spreadsheet numbers it), or a line of a slash list.
struct ReadingPlace {
  uint32_t number = 0;  // 0: not known
  bool is_row = false;
};

// Memory ran out while the list was read or its pages were made from the
// entries it gave: the allocation that failed, and where the list stood.
struct ListOutOfMemory : std::bad_alloc {
  explicit ListOutOfMemory(ReadingPlace at) : place(at) {}
  ReadingPlace place;
};

class EntryReader {
 public:
  EntryReader(ListEncoding encoding, const ListFormat& format,
              FieldText text = FieldText::kShiftJis);
  ~EntryReader();
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  // Takes the next raw bytes and hands every entry they complete to
  // `sink`. Memory that runs out here, in the reader or in the sink, is
  // thrown as ListOutOfMemory with the place reached; so in Finish.
  void Feed(std::string_view raw, EntrySink& sink);

  // The end of the list: hands out the last entry, which has no line end.
  void Finish(EntrySink& sink);

  // True once a Ctrl-Z has ended the list: nothing after it counts.
  bool ended() const;

  // Where a Ctrl-Z ended the list, if one did: on which line (counted as
  // the entries' lines are), and whether anything stood after it in the
  // bytes read so far.
  struct CtrlZ {
    uint32_t line = 1;
    bool bytes_after = false;
  };
  std::optional<CtrlZ> ctrl_z() const;

  // The lines on which malformed UTF-8 or UTF-16 was replaced by U+FFFD,
  // in increasing order; none for a Shift_JIS list. Lines past a Ctrl-Z
  // may be among them.
  const std::vector<uint32_t>& malformed_lines() const;

  // The lines on which a C1 control character (U+0080 to U+009F, or a
  // Shift_JIS byte 0x80) was replaced by U+FFFD, the same way.
  const std::vector<uint32_t>& control_lines() const;

  // A control character of a CSV or TSV field's cell that the pages show
  // as U+FFFD (IsReplacedControl): the line it stands on and the first
  // such character of that line. In line order, each line once; none in
  // the slash format.
  struct CellControl {
    uint32_t line = 1;
    char32_t character = 0;
  };
  const std::vector<CellControl>& cell_controls() const;

  ListEncoding encoding() const { return encoding_; }
  const ListFormat& format() const { return format_settings_; }

  // What a CSV or TSV list dropped on its way to the entries, for the
  // warnings: nothing in the slash format.
  struct DroppedCells {
    // The row --header skipped: its line and the cell an entry number
    // would be read from (the number column's, else the first), as the
    // list's text stands (UTF-8 for a Unicode list).
    struct Header {
      uint32_t line = 1;
      uint32_t row = 1;
      std::string number_cell;
    };
    std::optional<Header> header;
    // Rows with text in cells past the columns in use: how many, and the
    // first one's line and row.
    uint32_t rows_with_text_past_columns = 0;
    uint32_t first_line = 0;
    uint32_t first_row = 0;
  };
  const DroppedCells& dropped_cells() const;

  // The ways a list can be cut into entries.
  class Format;

 private:
  ListEncoding encoding_;
  ListFormat format_settings_;
  std::unique_ptr<Format> format_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_ENTRY_READER_H_
