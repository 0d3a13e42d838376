#ifndef TANGOCHO_WORDLIST_LIST_ENTRY_H_
#define TANGOCHO_WORDLIST_LIST_ENTRY_H_

#include <cstdint>
#include <vector>

#include "wordlist/line_splitter.h"
#include "wordlist/word_entry.h"

namespace tangocho {

// The entry numbers of every entry, in list order. They grow with the
// list, so no entry is ever dropped however long the list is.
using NumberList = std::vector<int32_t>;

// One entry of a word list as a pass hands it out: its fields, and where
// it stands in the list, for messages about it. Valid only during the
// call that hands it out.
struct ListEntry {
  WordEntry fields;
  uint32_t line = 1;  // the physical line it starts on, counted from 1
  // The line as read, in the slash format: its pieces, NULs and text.
  const Line* slash_line = nullptr;
};

// Whoever takes the entries of a pass, one at a time, in list order.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  virtual void OnEntry(const ListEntry& entry) = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_ENTRY_H_
