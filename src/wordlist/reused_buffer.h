#ifndef TANGOCHO_WORDLIST_REUSED_BUFFER_H_
#define TANGOCHO_WORDLIST_REUSED_BUFFER_H_

#include <cstddef>
#include <string>

namespace tangocho {

// Empties a string that is filled anew for every entry. Its memory is
// kept for the next entry, unless one huge entry grew it past what
// ordinary entries need: then it is given back, so that entry's size is
// not held for the rest of the run, next to the next entry's.
inline void EmptyForReuse(std::string* buffer) {
  constexpr size_t kKeptCapacity = size_t{1} << 20;
  if (buffer->capacity() > kKeptCapacity) {
    std::string().swap(*buffer);
  } else {
    buffer->clear();
  }
}

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_REUSED_BUFFER_H_
