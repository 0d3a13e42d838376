#ifndef TANGOCHO_WORDLIST_LIST_PASSES_H_
#define TANGOCHO_WORDLIST_LIST_PASSES_H_

#include "wordlist/byte_source.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_entry.h"

namespace tangocho {

// Reads the whole of `source`, a block at a time, through `reader` into
// `sink`. Returns false when a read failed (the source keeps the error):
// the list was not read to its end, and the entry that the failed read
// cut short is not handed out.
bool ReadWholeList(ByteSource& source, EntryReader& reader, EntrySink& sink);

// What the check pass learns of a list: the number of every entry.
struct CheckedList {
  bool read_whole = false;  // false: a read failed part way
  NumberList numbers;
};

// The check pass: reads the whole list and keeps only its entry numbers,
// which the page pass needs before it reaches the entries they belong to.
CheckedList CheckPass(ByteSource& source);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_PASSES_H_
