#ifndef TANGOCHO_WORDLIST_TEXT_BYTES_H_
#define TANGOCHO_WORDLIST_TEXT_BYTES_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tangocho {

// True when `bytes` are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// How many bytes at the start of `bytes` are whole, well-formed UTF-8
// characters of two bytes or more: no overlong form, surrogate or value
// past U+10FFFF, and no C1 control (U+0080 to U+009F) but
// `with_c1_controls`. Stops at the first byte that starts no such
// character, an ASCII one included.
size_t WellFormedUtf8Prefix(std::string_view bytes, bool with_c1_controls);

// Text given as bytes of no declared encoding (an argument, a file's
// name), as UTF-8: the bytes as they stand where they are valid UTF-8,
// else read as Shift_JIS, each byte that is not becoming U+FFFD.
std::string TextAsUtf8(std::string_view bytes);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_TEXT_BYTES_H_
