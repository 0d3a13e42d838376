#ifndef TANGOCHO_PLATFORM_WORD_LIST_GUARD_H_
#define TANGOCHO_PLATFORM_WORD_LIST_GUARD_H_

#include <optional>

#include "platform/file_identity.h"

namespace tangocho {

// What keeps the files of a site off the word list, so that a list called
// index.html, or reached through a link, is never written over.
class WordListGuard {
 public:
  // Guards the file `identity`; with none, guards nothing: the list is no
  // file of the site could be (a copy in a temporary file, a list in
  // memory).
  // NOLINTNEXTLINE(google-explicit-constructor): an identity is a guard
  // cppcheck-suppress noExplicitConstructor ; an identity is a guard
  WordListGuard(std::optional<FileIdentity> identity = std::nullopt)
      : identity_(identity) {}

  // A list in a file whose identity the system could not tell: any file
  // of the site that is already there may be it, so none is written over.
  static WordListGuard Unknown() {
    WordListGuard guard;
    guard.unknown_ = true;
    return guard;
  }

  // Whether the file of `identity` (nullopt: not known) is the word list.
  bool Is(const std::optional<FileIdentity>& identity) const {
    return identity_ && identity == identity_;
  }
  bool unknown() const { return unknown_; }

 private:
  std::optional<FileIdentity> identity_;
  bool unknown_ = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_WORD_LIST_GUARD_H_
