#ifndef TANGOCHO_TESTS_SUPPORT_BYTE_SOURCES_H_
#define TANGOCHO_TESTS_SUPPORT_BYTE_SOURCES_H_

// Byte sources that put the list's block boundaries and read failures
// where a test wants them.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "wordlist/byte_source.h"

namespace tangocho_test {

// Hands out at most `chunk` bytes per read, to put block boundaries
// everywhere (inside lines, between a CR and its LF, before a Ctrl-Z),
// and then fails with `error` if one is given, else reports the end. It
// counts the reads made after it said it had nothing more.
class ChunkedSource : public tangocho::ByteSource {
 public:
  ChunkedSource(std::string_view bytes, size_t chunk, int error = 0)
      : bytes_(bytes), chunk_(chunk), error_at_end_(error) {}

  size_t Read(char* buffer, size_t capacity) override {
    if (done_) {
      ++reads_after_end_;
      return 0;
    }
    size_t n = std::min({bytes_.size(), capacity, chunk_});
    if (n > 0) std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    if (n == 0) {
      done_ = true;
      error_ = error_at_end_;
    }
    return n;
  }
  int error() const override { return error_; }
  int reads_after_end() const { return reads_after_end_; }

 private:
  std::string_view bytes_;
  size_t chunk_;
  int error_at_end_;
  int error_ = 0;
  bool done_ = false;
  int reads_after_end_ = 0;
};

// Hands out `bytes` in reads of at most `chunk` bytes, then fails with
// EIO where the rest of the list should come: a disk that broke part way.
inline ChunkedSource FailingAfter(std::string_view bytes, size_t chunk) {
  return ChunkedSource(bytes, chunk, EIO);
}

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_BYTE_SOURCES_H_
