#ifndef TANGOCHO_SITE_LIST_CHECK_H_
#define TANGOCHO_SITE_LIST_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/list_checker.h"
#include "check/list_warnings.h"
#include "wordlist/byte_source.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"
#include "wordlist/list_format.h"

namespace tangocho {

// The checking of a list during a run's page pass. The checker sees the
// list's bytes as they pass to the pages' reader, and its entries as the
// classic pages have them. It takes the pages' reader's entries where they
// are those: always in CSV and TSV, whose rows and cells are the same for
// every page set (the checker reads no field's page text). A slash list
// read for the modern pages is cut into lines of UTF-8, not the classic
// lines the checker measures: there the check reads the same bytes once
// more, as they pass, with a classic reader of its own. So its warnings
// are the same whatever pages are made.
class ListCheck : private EntrySink {
 public:
  // `pages_text`: what the pages' reader makes of the fields.
  ListCheck(ListEncoding encoding, const ListFormat& format,
            FieldText pages_text);

  // The page pass is to read about `count` entries (the number pass's):
  // room is made for them all at once.
  void ExpectEntries(size_t count);
  // The list's next bytes, as they pass to the pages' reader.
  void OnRawBytes(std::string_view raw);
  // Each entry of the pages' reader, in list order.
  void OnPagesEntry(const ListEntry& entry);
  // Row 1 of a sheet, on line `line` and at row `row`, was read as an
  // entry though its cells `names` name columns.
  void NoteHeaderLikeFirstRow(uint32_t line, uint32_t row,
                              const std::vector<std::string>& names) {
    checker_.TellHeaderLikeFirstRow(line, row, names);
  }

  // What the checks find once the pages' reader `pages_reader` has read
  // the list to its end from `source`; `list_numbers` are the number
  // pass's. `classic`: the pages are the classic ones.
  ListWarnings Finish(const EntryReader& pages_reader, ByteSource& source,
                      const NumberList& pages_numbers,
                      const NumberList& list_numbers, bool classic);

 private:
  void OnEntry(const ListEntry& entry) override;

  ListChecker checker_;
  // The check's own reader and the numbers it read, where it reads itself.
  std::optional<EntryReader> own_reader_;
  NumberList own_numbers_;
};

// Hands the list's bytes to a check on their way to the pages' reader.
class CheckedSource : public ByteSource {
 public:
  // `check` may be none: the bytes just pass.
  CheckedSource(ByteSource& source, ListCheck* check)
      : source_(source), check_(check) {}
  size_t Read(char* buffer, size_t capacity) override;
  int error() const override { return source_.error(); }

 private:
  ByteSource& source_;
  ListCheck* check_;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_LIST_CHECK_H_
