#ifndef TANGOCHO_WORDLIST_LIST_PASSES_H_
#define TANGOCHO_WORDLIST_LIST_PASSES_H_

#include <functional>
#include <memory>

#include "wordlist/byte_source.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_entry.h"
#include "wordlist/list_format.h"

namespace tangocho {

// Reads the whole of `source`, a block at a time, through `reader` into
// `sink`. Returns false when a read failed (the source keeps the error):
// the list was not read to its end, and the entry that the failed read
// cut short is not handed out. Nothing is read after a Ctrl-Z has ended
// the list.
bool ReadWholeList(ByteSource& source, EntryReader& reader, EntrySink& sink);

// What else sees every entry of the number pass, made anew for each way
// the list is read (it is read two ways at once while its encoding is not
// yet known).
using AlsoSeeing = std::function<std::unique_ptr<EntrySink>()>;

// What the number pass learns of a list.
struct ListNumbers {
  bool read_whole = false;  // false: a read failed part way
  // The encoding the list is read in, by both passes.
  ListEncoding encoding = ListEncoding::kShiftJis;
  NumberList numbers;  // the number of every entry, in list order
  // What saw the entries in that encoding, when something else was to.
  std::unique_ptr<EntrySink> also;
};

// The number pass: reads the whole list and keeps only its entry numbers,
// which the page pass needs before it reaches the entries they belong to.
// It also settles the list's encoding when `choice` names none: a byte
// order mark says it; a list without one is UTF-8 when its bytes before
// any Ctrl-Z are valid UTF-8 with at least one byte of 0x80 or more, and
// Shift_JIS (its bytes as they stand) otherwise. Since that is known only
// at the end, the list is read both ways at once for as long as UTF-8 is
// still possible, so it is never read a third time.
// `also_seeing`, when given, makes what else is to see every entry.
ListNumbers NumberPass(ByteSource& source, const EncodingChoice& choice,
                       const ListFormat& format,
                       const AlsoSeeing& also_seeing = {});

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_PASSES_H_
