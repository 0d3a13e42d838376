#ifndef TANGOCHO_WORDLIST_LINE_READER_H_
#define TANGOCHO_WORDLIST_LINE_READER_H_

#include <cstddef>
#include <string_view>

#include "wordlist/byte_source.h"

namespace tangocho {

// One line of the word list as read: at most 255 bytes plus a NUL.
struct Line {
  static constexpr size_t kMaxBytes = 255;

  char bytes[kMaxBytes + 1];
  size_t size = 0;       // bytes read, NULs included
  size_t text_size = 0;  // bytes before the first NUL: the part with fields

  std::string_view text() const { return {bytes, text_size}; }
};

// Reads a word list the way a C text-mode stream on DOS and Windows reads
// it, on every platform alike: CR LF comes out as LF, a CR that no LF
// follows stays a byte of the line, and a 0x1A byte ends the input for
// good. A line runs up to and including its LF; a longer physical line
// comes out in pieces of 255 bytes, each a line of its own. Raw bytes are
// taken from the source in blocks, so a list of any length streams.
class LineReader {
 public:
  // block_ is left unset: each read fills what is then used of it.
  // cppcheck-suppress uninitMemberVar
  explicit LineReader(ByteSource& source) : source_(source) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line into `line`. Returns false, leaving `line` empty,
  // when the input ends (or fails) before any byte of a new line.
  bool ReadLine(Line* line);

  // True once the first block was read without error or the input turned
  // out to be empty; false when the source could not be read at all.
  bool Prime();

 private:
  static constexpr size_t kBlockSize = size_t{64} * 1024;

  // The next raw byte, or -1 at the end of the input.
  int RawByte();
  int PeekRaw();
  bool Refill();

  ByteSource& source_;
  char block_[kBlockSize];
  size_t pos_ = 0;
  size_t filled_ = 0;
  bool ended_ = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LINE_READER_H_
