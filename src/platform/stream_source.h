#ifndef TANGOCHO_PLATFORM_STREAM_SOURCE_H_
#define TANGOCHO_PLATFORM_STREAM_SOURCE_H_

#include <cstddef>
#include <cstdio>

#include "wordlist/byte_source.h"

namespace tangocho {

// An open binary stream; the caller keeps ownership of it.
class StreamSource : public ByteSource {
 public:
  explicit StreamSource(std::FILE* stream) : stream_(stream) {}
  size_t Read(char* buffer, size_t capacity) override;
  int error() const override { return error_; }

 private:
  std::FILE* stream_;
  int error_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_STREAM_SOURCE_H_
