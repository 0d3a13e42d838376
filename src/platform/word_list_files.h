#ifndef TANGOCHO_PLATFORM_WORD_LIST_FILES_H_
#define TANGOCHO_PLATFORM_WORD_LIST_FILES_H_

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/word_list_opener.h"

namespace tangocho {

// How a list's name is given: typed at the dialogue's prompt (the
// console's code page on Windows), or a command-line path (UTF-8).
enum class ListNaming { kTyped, kPath };

// A word list in a file, opened by its name for every pass, so each pass
// reads the file as it then is. A folder counts as a list that cannot be
// opened.
class NamedWordList : public WordListOpener {
 public:
  NamedWordList(std::string name, ListNaming naming)
      : name_(std::move(name)), naming_(naming) {}

  std::unique_ptr<ByteSource> Open() override;
  int error() const override { return error_; }
  WordListGuard guard() const override;

 private:
  std::string name_;
  ListNaming naming_;
  int error_ = 0;
  std::optional<FileIdentity> identity_;
};

// A word list in a stream that can be read again from where it started:
// standard input when it is a regular file, or a list spooled to a
// temporary file (a copy, which guards only the file it was copied from,
// where that has an identity). The stream is closed with this object
// when `owned`.
class RewindableWordList : public WordListOpener {
 public:
  RewindableWordList(std::FILE* stream, bool owned);
  RewindableWordList(std::FILE* copy, bool owned,
                     std::optional<FileIdentity> original);
  ~RewindableWordList() override;
  RewindableWordList(const RewindableWordList&) = delete;
  RewindableWordList& operator=(const RewindableWordList&) = delete;

  std::unique_ptr<ByteSource> Open() override;
  int error() const override { return error_; }
  WordListGuard guard() const override;

 private:
  std::FILE* stream_;
  bool owned_;
  bool copy_ = false;
  long long start_ = 0;
  int error_ = 0;
  std::optional<FileIdentity> identity_;
};

// Opens the list at `path` (UTF-8) once, or, with `stream`, takes the list
// from that stream (standard input; the caller keeps it). A regular file
// is read twice where it stands; anything else (a pipe, a terminal, a
// device) can be read only once, so it is copied to a temporary file that
// both passes read.
OpenedWordList OpenWordListOnce(const std::string& path);
OpenedWordList TakeWordList(std::FILE* stream);

// Opens the list typed at the dialogue's prompt. A regular file (and a
// name that opens nothing, or a folder) stays a NamedWordList, opened by
// name in each pass as the dialogue always did; anything else (a pipe, a
// FIFO, a terminal) is opened once and copied, as OpenWordListOnce does.
OpenedWordList OpenTypedWordList(const std::string& name);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_WORD_LIST_FILES_H_
