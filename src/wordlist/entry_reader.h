#ifndef TANGOCHO_WORDLIST_ENTRY_READER_H_
#define TANGOCHO_WORDLIST_ENTRY_READER_H_

#include <memory>
#include <string>
#include <string_view>

#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"
#include "wordlist/list_format.h"

namespace tangocho {

// Turns a word list's raw bytes, pushed in blocks, into its entries. The
// list is first made Shift_JIS, the pages' encoding (a Shift_JIS list's
// bytes stand as they are), then cut into entries in its format: lines
// split at slashes, or rows of CSV or TSV cells.
class EntryReader {
 public:
  EntryReader(ListEncoding encoding, const ListFormat& format);
  ~EntryReader();
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  // Takes the next raw bytes and hands every entry they complete to
  // `sink`.
  void Feed(std::string_view raw, EntrySink& sink);

  // The end of the list: hands out the last entry, which has no line end.
  void Finish(EntrySink& sink);

  // True once a Ctrl-Z has ended the list: nothing after it counts.
  bool ended() const;

  ListEncoding encoding() const { return encoding_; }

  // The ways a list can be cut into entries.
  class Format;

 private:
  ListEncoding encoding_;
  std::unique_ptr<Format> format_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_ENTRY_READER_H_
