#ifndef TANGOCHO_WORDLIST_NUMBER_CELL_H_
#define TANGOCHO_WORDLIST_NUMBER_CELL_H_

#include <string>
#include <string_view>

namespace tangocho {

// A CSV or TSV number cell as the entry number is read from it: each
// full-width digit (０ to ９), sign (＋, －) and ideographic blank (U+3000)
// as its ASCII counterpart, every other byte as it stands. A Japanese
// keyboard types numbers so, and a sheet's number means the same either
// way. `utf8` tells the cell's bytes are UTF-8, else Shift_JIS. A slash
// list's first field is never read so: its number reading stays atoi's.
std::string NumberCellInAscii(std::string_view cell, bool utf8);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_NUMBER_CELL_H_
