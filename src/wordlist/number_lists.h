#ifndef TANGOCHO_WORDLIST_NUMBER_LISTS_H_
#define TANGOCHO_WORDLIST_NUMBER_LISTS_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "wordlist/line_reader.h"
#include "wordlist/word_entry.h"

namespace tangocho {

// The entry numbers of every line, in line order. They grow with the list,
// so no line is ever dropped however long the list is.
using NumberList = std::vector<int32_t>;

// Check pass: reads every line of `reader` and returns the entry number of
// each. Only field 1 is looked at; no text is kept.
NumberList CheckPass(LineReader& reader);

// One step of the page pass: reads the next line into `c_buff`, splits it,
// appends its number to `q_number` and returns the entry, whose text points
// into `c_buff`. Returns nullopt at the end of the list.
std::optional<WordEntry> PagePassStep(LineReader& reader, Line& c_buff,
                                      NumberList& q_number);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_NUMBER_LISTS_H_
