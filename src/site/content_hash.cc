/*
 * Hashes whole eight-byte words as they come and holds the bytes short of a word in pending_, so
 * the result does not depend on how the input was cut into pieces.
 */
#include "site/content_hash.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace tangocho {

static_assert(std::endian::native == std::endian::little,
              "the hash reads words as little-endian ones");

void ContentHash::AddWord(const char* eight) {
  uint64_t word = 0;
  std::memcpy(&word, eight, sizeof word);
  hash_ = (hash_ ^ word) * kPrime;
}

void ContentHash::Add(std::string_view bytes) {
  // Runs only to complete a word begun earlier: with 3 bytes pending, the next 5 go here.
  while (pending_size_ > 0 && pending_size_ < pending_.size() &&
         !bytes.empty()) {
    pending_[pending_size_++] = bytes.front();
    bytes.remove_prefix(1);
  }
  if (pending_size_ == pending_.size()) {
    AddWord(pending_.data());
    pending_size_ = 0;
  }
  while (bytes.size() >= pending_.size()) {
    AddWord(bytes.data());
    bytes.remove_prefix(pending_.size());
  }
  for (char c : bytes) pending_[pending_size_++] = c;
}

std::string ContentHash::Hex() const {
  // Works on a copy of the hash, so more bytes can be added after Hex().
  uint64_t hash = hash_;
  for (size_t i = 0; i < pending_size_; ++i) {
    hash = (hash ^ static_cast<unsigned char>(pending_[i])) * kPrime;
  }
  std::array<char, 17> hex{};
  (void)std::snprintf(hex.data(), hex.size(), "%016llx",
                      static_cast<unsigned long long>(hash));
  return std::string(hex.data(), 16);
}

}  // namespace tangocho
