#include "platform/stream_source.h"

#include <cerrno>

namespace tangocho {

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
