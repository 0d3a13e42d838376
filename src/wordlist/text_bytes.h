#ifndef TANGOCHO_WORDLIST_TEXT_BYTES_H_
#define TANGOCHO_WORDLIST_TEXT_BYTES_H_

#include <string>
#include <string_view>

namespace tangocho {

// True when `bytes` are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Text given as bytes of no declared encoding (an argument, a file's
// name), as UTF-8: the bytes as they stand where they are valid UTF-8,
// else read as Shift_JIS, each byte that is not becoming U+FFFD.
std::string TextAsUtf8(std::string_view bytes);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_TEXT_BYTES_H_
