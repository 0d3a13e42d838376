/*
 * Draws entry numbers from a LineReader, either by draining it in one loop or one line per call
 * with the split entry.
 */
#include "wordlist/number_lists.h"

#include "wordlist/entry_number.h"
#include "wordlist/field_splitter.h"

namespace tangocho {

NumberList CheckPass(LineReader& reader) {
  NumberList chk_q_number;
  Line chk_c_buff;
  while (reader.ReadLine(&chk_c_buff)) {
    chk_q_number.push_back(EntryNumberOf(FirstField(chk_c_buff.text())));
  }
  return chk_q_number;
}

// The returned entry is good only until `c_buff` is filled again.
std::optional<WordEntry> PagePassStep(LineReader& reader, Line& c_buff,
                                      NumberList& q_number) {
  if (!reader.ReadLine(&c_buff)) return std::nullopt;
  WordEntry entry = SplitLine(c_buff.text());
  q_number.push_back(entry.number);
  return entry;
}

}  // namespace tangocho
