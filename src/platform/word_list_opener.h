#ifndef TANGOCHO_PLATFORM_WORD_LIST_OPENER_H_
#define TANGOCHO_PLATFORM_WORD_LIST_OPENER_H_

#include <memory>
#include <optional>

#include "platform/word_list_guard.h"
#include "wordlist/byte_source.h"

namespace tangocho {

// How the site builder reaches the word list: it reads the list twice,
// opening it afresh for each pass.
class WordListOpener {
 public:
  virtual ~WordListOpener() = default;

  // The list from its first byte, or nullptr with error() set when it
  // cannot be opened.
  virtual std::unique_ptr<ByteSource> Open() = 0;
  virtual int error() const = 0;

  // What keeps the site's files off the list, once it has been opened.
  virtual WordListGuard guard() const = 0;
};

// A list opened once for both passes, or why it could not be.
struct OpenedWordList {
  enum class Failure {
    kNone,
    kCannotOpen,  // the name opens nothing, or a folder
    kCannotRead,  // a list that is not a file failed while being copied
    kCannotCopy,  // the temporary file could not be made or written
    kTooLong,     // a list that is not a file went on past what is copied
  };
  std::unique_ptr<WordListOpener> list;  // set when failure is kNone
  Failure failure = Failure::kNone;
  int error = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_WORD_LIST_OPENER_H_
