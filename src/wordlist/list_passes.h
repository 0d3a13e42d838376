#ifndef TANGOCHO_WORDLIST_LIST_PASSES_H_
#define TANGOCHO_WORDLIST_LIST_PASSES_H_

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

// What else sees the entries of the number pass: one sink for each
// encoding the list may be read in, since the list is read two ways at
// once while its encoding is not yet known. The sink of the encoding the
// pass settles on has seen every entry; the caller, who knows the sinks'
// type, takes what that one learnt.
class EntrySinksByEncoding {
 public:
  virtual ~EntrySinksByEncoding() = default;
  virtual EntrySink& For(ListEncoding encoding) = 0;
};

// What the number pass learns of a list.
struct ListNumbers {
  bool read_whole = false;  // false: a read failed part way
  // The encoding the list is read in, by both passes.
  ListEncoding encoding = ListEncoding::kShiftJis;
  NumberList numbers;  // the number of every entry, in list order
};

// The number pass: reads the whole list and keeps only its entry numbers,
// which the page pass needs before it reaches the entries they belong to.
// It also settles the list's encoding when `choice` names none: a byte
// order mark says it; a list without one is UTF-8 when its bytes before
// any Ctrl-Z are valid UTF-8 with at least one byte of 0x80 or more, and
// Shift_JIS (its bytes as they stand) otherwise. Since that is known only
// at the end, the list is read both ways at once for as long as UTF-8 is
// still possible, so it is never read a third time.
// The entries are read as `text`, as the page pass reads them; `also`,
// when given, sees them too.
ListNumbers NumberPass(ByteSource& source, const EncodingChoice& choice,
                       const ListFormat& format,
                       FieldText text = FieldText::kShiftJis,
                       EntrySinksByEncoding* also = nullptr);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_PASSES_H_
