#ifndef TANGOCHO_WORDLIST_BYTE_SOURCE_H_
#define TANGOCHO_WORDLIST_BYTE_SOURCE_H_

#include <cstddef>
#include <string_view>

namespace tangocho {

// Where a pass takes a word list's raw bytes from, a block at a time.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills up to `capacity` bytes of `buffer` and returns how many were
  // read; 0 means the end of the input or a read error.
  virtual size_t Read(char* buffer, size_t capacity) = 0;
  // The system's error number once a read has failed rather than found
  // the end; 0 while every read went well.
  virtual int error() const { return 0; }
};

// Bytes held in memory; the tests and the fuzz target read through this.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(char* buffer, size_t capacity) override;

 private:
  std::string_view bytes_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_BYTE_SOURCE_H_
