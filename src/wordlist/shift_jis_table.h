#ifndef TANGOCHO_WORDLIST_SHIFT_JIS_TABLE_H_
#define TANGOCHO_WORDLIST_SHIFT_JIS_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace tangocho {

// Pointers 0 to 11103 of the WHATWG index jis0208: every two-byte
// Shift_JIS sequence browsers decode through the index has one of these.
inline constexpr size_t kJis0208PointerCount = 11104;

// The code point the index gives each pointer, 0 where it gives none.
// Generated from third_party/whatwg/index-jis0208.txt by
// tools/make_shift_jis_table.cc (all of its code points fit 16 bits).
extern const std::array<std::uint16_t, kJis0208PointerCount> kJis0208CodePoints;

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHIFT_JIS_TABLE_H_
