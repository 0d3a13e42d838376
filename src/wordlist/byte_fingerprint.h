#ifndef TANGOCHO_WORDLIST_BYTE_FINGERPRINT_H_
#define TANGOCHO_WORDLIST_BYTE_FINGERPRINT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wordlist/byte_source.h"

namespace tangocho {

// What a pass read of a list, in few bytes: how many and a 64-bit hash of
// them, so the page pass can tell that it did not read what the number
// pass read (the list changed between them). The same bytes give the
// same fingerprint however they were cut into reads.
struct ListFingerprint {
  uint64_t bytes = 0;
  uint64_t hash = 0;
  bool operator==(const ListFingerprint&) const = default;
};

class FingerprintMaker {
 public:
  void Add(std::string_view bytes);
  ListFingerprint Fingerprint() const;

 private:
  void Mix(uint64_t word);

  uint64_t hash_ = 0x9E3779B97F4A7C15u;
  uint64_t bytes_ = 0;
  std::array<unsigned char, 8> tail_{};  // bytes not yet a whole word
  size_t tail_size_ = 0;
};

// Hands on what `source` reads, taking its fingerprint on the way.
class FingerprintedSource : public ByteSource {
 public:
  explicit FingerprintedSource(ByteSource& source) : source_(source) {}
  size_t Read(char* buffer, size_t capacity) override;
  int error() const override { return source_.error(); }
  ListFingerprint Fingerprint() const { return maker_.Fingerprint(); }

 private:
  ByteSource& source_;
  FingerprintMaker maker_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_BYTE_FINGERPRINT_H_
