#ifndef TANGOCHO_WORDLIST_ENTRY_READER_H_
#define TANGOCHO_WORDLIST_ENTRY_READER_H_

#include <string_view>

#include "wordlist/line_splitter.h"
#include "wordlist/list_entry.h"

namespace tangocho {

// Turns a word list's raw bytes, pushed in blocks, into its entries: each
// line is split at its slashes into number, word, answer and label.
class EntryReader {
 public:
  EntryReader() = default;
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  // Takes the next raw bytes and hands every entry they complete to
  // `sink`.
  void Feed(std::string_view raw, EntrySink& sink);

  // The end of the list: hands out the last entry, which has no line end.
  void Finish(EntrySink& sink);

  const LineSplitter& lines() const { return lines_; }

 private:
  LineSplitter lines_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_ENTRY_READER_H_
