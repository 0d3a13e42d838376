#ifndef TANGOCHO_TESTS_SUPPORT_MEMORY_WORD_LIST_H_
#define TANGOCHO_TESTS_SUPPORT_MEMORY_WORD_LIST_H_

// A word list in memory for the site builder: its bytes handed out anew
// for every pass, in reads of a few bytes, with failures where a test
// puts them.

#include <cerrno>
#include <memory>
#include <optional>
#include <string>

#include "platform/word_list_opener.h"
#include "support/byte_sources.h"

namespace tangocho_test {

class MemoryWordList : public tangocho::WordListOpener {
 public:
  explicit MemoryWordList(std::string bytes,
                          std::optional<tangocho::FileIdentity> identity = {})
      : bytes_(std::move(bytes)), identity_(identity) {}

  // The opening of pass `pass` (0, 1, ...) fails with `error`.
  void FailOpen(int pass, int error) {
    failing_open_ = pass;
    error_ = error;
  }
  // The reads of pass `pass` fail with EIO after `bytes` bytes.
  void FailRead(int pass, size_t bytes) {
    failing_read_ = pass;
    read_bytes_ = bytes;
  }
  // From pass `pass` on, the list holds `bytes`: it was changed between
  // the passes.
  void ChangeBeforePass(int pass, std::string bytes) {
    changing_pass_ = pass;
    changed_bytes_ = std::move(bytes);
  }
  int opens() const { return opens_; }

  std::unique_ptr<tangocho::ByteSource> Open() override {
    const int pass = opens_++;
    if (pass == failing_open_) return nullptr;
    if (changing_pass_ >= 0 && pass >= changing_pass_) bytes_ = changed_bytes_;
    if (pass == failing_read_) {
      return std::make_unique<ChunkedSource>(
          std::string_view(bytes_).substr(0, read_bytes_), 7, EIO);
    }
    return std::make_unique<ChunkedSource>(bytes_, 7);
  }
  int error() const override { return error_; }
  // The list is a file whose identity the system cannot tell.
  void LoseIdentity() { identity_lost_ = true; }

  tangocho::WordListGuard guard() const override {
    return identity_lost_ ? tangocho::WordListGuard::Unknown()
                          : tangocho::WordListGuard(identity_);
  }

 private:
  std::string bytes_;
  std::optional<tangocho::FileIdentity> identity_;
  int opens_ = 0;
  int failing_open_ = -1;
  int error_ = 0;
  int failing_read_ = -1;
  size_t read_bytes_ = 0;
  bool identity_lost_ = false;
  int changing_pass_ = -1;
  std::string changed_bytes_;
};

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_MEMORY_WORD_LIST_H_
