#include "wordlist/line_reader.h"

#include <cstring>

namespace tangocho {

namespace {

constexpr char kEndOfFile = '\x1A';

}  // namespace

bool LineReader::Refill() {
  if (ended_) return false;
  pos_ = 0;
  filled_ = source_.Read(block_, kBlockSize);
  // A source that once reported its end (a terminal or a pipe, say) is
  // never asked again, so every line is handled exactly once.
  if (filled_ == 0) ended_ = true;
  return filled_ > 0;
}

bool LineReader::Prime() {
  if (pos_ < filled_ || ended_) return true;
  return Refill() || !source_.failed();
}

int LineReader::RawByte() {
  if (pos_ == filled_ && !Refill()) return -1;
  return static_cast<unsigned char>(block_[pos_++]);
}

int LineReader::PeekRaw() {
  if (pos_ == filled_ && !Refill()) return -1;
  return static_cast<unsigned char>(block_[pos_]);
}

bool LineReader::ReadLine(Line* line) {
  size_t size = 0;
  while (size < Line::kMaxBytes) {
    // Fast path: copy the plain bytes that stand in the current block.
    size_t room = Line::kMaxBytes - size;
    size_t avail = filled_ - pos_;
    size_t take = avail < room ? avail : room;
    const char* start = block_ + pos_;
    size_t plain = 0;
    while (plain < take && start[plain] != '\n' && start[plain] != '\r' &&
           start[plain] != kEndOfFile) {
      ++plain;
    }
    std::memcpy(line->bytes + size, start, plain);
    size += plain;
    pos_ += plain;
    if (size == Line::kMaxBytes) break;

    // Slow path: one byte that needs a decision, or a block boundary.
    int c = RawByte();
    if (c < 0) break;
    if (c == kEndOfFile) {
      ended_ = true;
      filled_ = pos_;
      break;
    }
    if (c == '\r' && PeekRaw() == '\n') c = RawByte();
    line->bytes[size++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  line->bytes[size] = '\0';
  line->size = size;
  const void* nul = std::memchr(line->bytes, '\0', size);
  line->text_size =
      nul ? static_cast<size_t>(static_cast<const char*>(nul) - line->bytes)
          : size;
  return size > 0;
}

}  // namespace tangocho
