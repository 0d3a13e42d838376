#ifndef TANGOCHO_SITE_CONTENT_HASH_H_
#define TANGOCHO_SITE_CONTENT_HASH_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tangocho {

// A 64-bit hash of bytes given in any number of pieces, for telling that
// a site's files changed: FNV-1a taken eight bytes at a time (each group
// read as a little-endian word, xored into the hash, which is then
// multiplied by FNV's prime), the last bytes one at a time; so it costs
// little beside writing the bytes. Every step maps hashes one to one, so
// bytes that differ anywhere (at the same length) hash differently.
class ContentHash {
 public:
  void Add(std::string_view bytes);
  // The hash of every byte added, as 16 lowercase hexadecimal digits.
  [[nodiscard]] std::string Hex() const;

 private:
  static constexpr uint64_t kPrime = 0x100000001b3;
  void AddWord(const char* eight);

  uint64_t hash_ = 0xcbf29ce484222325;  // FNV's offset basis
  std::array<char, 8> pending_{};       // bytes short of a word
  size_t pending_size_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_CONTENT_HASH_H_
