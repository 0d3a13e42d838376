#ifndef TANGOCHO_CHECK_ENTRY_FACTS_H_
#define TANGOCHO_CHECK_ENTRY_FACTS_H_

#include <cstdint>

namespace tangocho {

// What the checks of one entry leave for the checks at the list's end.
struct EntryFacts {
  uint32_t line = 1;  // the physical line it starts on
  uint32_t row = 0;   // its row, in CSV and TSV; 0 in the slash format
  // Told already for the first thing wrong with it (no number, a later
  // piece of a cut line): what follows from that is not told again.
  bool told : 1 = false;
  // A cut or a NUL took its last fields, which was told: its missing
  // fields are not told again.
  bool fields_cut : 1 = false;
  // The fields the line lacks, shown as "(null)" (slash format only).
  bool no_word : 1 = false;
  bool no_answer : 1 = false;
  bool no_label : 1 = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_CHECK_ENTRY_FACTS_H_
