#include "wordlist/byte_fingerprint.h"

#include <cstring>

namespace tangocho {

namespace {

uint64_t WordAt(const unsigned char* bytes) {
  uint64_t word = 0;
  for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[i];
  return word;
}

}  // namespace

// Eight bytes at a time, multiplied and folded (as fast hashes do): far
// faster than the disk, and an accidental match of two different lists
// of the same length is beyond any run's lifetime.
void FingerprintMaker::Mix(uint64_t word) {
  hash_ ^= word;
  hash_ *= 0xFF51AFD7ED558CCDu;
  hash_ ^= hash_ >> 33;
}

void FingerprintMaker::Add(std::string_view bytes) {
  bytes_ += bytes.size();
  const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0 && tail_size_ > 0 && tail_size_ < tail_.size()) {
    tail_[tail_size_++] = *next++;
    --left;
  }
  if (tail_size_ == tail_.size()) {
    Mix(WordAt(tail_.data()));
    tail_size_ = 0;
  }
  for (; left >= 8; left -= 8, next += 8) Mix(WordAt(next));
  std::memcpy(tail_.data() + tail_size_, next, left);
  tail_size_ += left;
}

ListFingerprint FingerprintMaker::Fingerprint() const {
  FingerprintMaker last = *this;
  uint64_t word = 0;
  for (size_t i = tail_size_; i-- > 0;) word = (word << 8) | tail_[i];
  last.Mix(word ^ (uint64_t{tail_size_} << 56));
  last.Mix(bytes_);
  return {bytes_, last.hash_};
}

size_t FingerprintedSource::Read(char* buffer, size_t capacity) {
  const size_t got = source_.Read(buffer, capacity);
  maker_.Add({buffer, got});
  return got;
}

}  // namespace tangocho
