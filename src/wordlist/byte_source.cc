/*
 * Copies out the front of the view and drops it, until reads return 0.
 */
#include "wordlist/byte_source.h"

#include <cstring>

namespace tangocho {

size_t MemorySource::Read(char* buffer, size_t capacity) {
  size_t n = bytes_.size() < capacity ? bytes_.size() : capacity;
  if (n > 0) std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

}  // namespace tangocho
