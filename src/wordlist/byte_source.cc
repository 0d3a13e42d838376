#include "wordlist/byte_source.h"

#include <cerrno>
#include <cstring>

namespace tangocho {

size_t MemorySource::Read(char* buffer, size_t capacity) {
  size_t n = bytes_.size() < capacity ? bytes_.size() : capacity;
  if (n > 0) std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

size_t StreamSource::Read(char* buffer, size_t capacity) {
  // After a failure the list is not read on: a later read that happens to
  // succeed would leave a hole where the failed bytes were.
  if (error_ != 0) return 0;
  errno = 0;
  size_t n = std::fread(buffer, 1, capacity, stream_);
  if (std::ferror(stream_)) error_ = errno != 0 ? errno : EIO;
  return n;
}

}  // namespace tangocho
