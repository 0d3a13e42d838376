#ifndef TANGOCHO_WORDLIST_WORD_LIST_FILE_H_
#define TANGOCHO_WORDLIST_WORD_LIST_FILE_H_

#include <cstdio>
#include <memory>
#include <string>

#include "wordlist/byte_source.h"
#include "wordlist/line_reader.h"

namespace tangocho {

// One opening of the word list, read in binary; the line reader does the
// text-mode rules itself so every platform reads the same lines.
class WordListFile {
 public:
  WordListFile() = default;
  ~WordListFile();
  WordListFile(const WordListFile&) = delete;
  WordListFile& operator=(const WordListFile&) = delete;

  // Opens `name` as typed (OpenTypedName tells how a name is taken). Fails
  // when the file cannot be opened, and also when it opens but cannot be
  // read as a file (a directory, on systems that let one be opened), so
  // both count as a list that is not there.
  bool Open(const std::string& name);

  LineReader& reader() { return *reader_; }

 private:
  std::FILE* stream_ = nullptr;
  std::unique_ptr<StreamSource> source_;
  std::unique_ptr<LineReader> reader_;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_WORD_LIST_FILE_H_
