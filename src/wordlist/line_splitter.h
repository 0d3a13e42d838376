#ifndef TANGOCHO_WORDLIST_LINE_SPLITTER_H_
#define TANGOCHO_WORDLIST_LINE_SPLITTER_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tangocho {

// One line of the word list as read: at most 255 bytes plus a NUL.
struct Line {
  static constexpr size_t kMaxBytes = 255;

  char bytes[kMaxBytes + 1];
  size_t size = 0;       // bytes read, NULs included
  size_t text_size = 0;  // bytes before the first NUL: the part with fields
  uint32_t physical_line = 1;  // where it comes from, counted from 1
  uint32_t piece = 0;    // 0 for a line's first piece, 1 for its second...

  std::string_view text() const { return {bytes, text_size}; }
  bool ends_with_lf() const { return size > 0 && bytes[size - 1] == '\n'; }
};

// Cuts a word list's bytes into lines the way a C text-mode stream on DOS
// and Windows reads them, on every platform alike: CR LF comes out as LF,
// a CR that no LF follows stays a byte of the line, and a 0x1A byte ends
// the input for good. A line runs up to and including its LF; a longer
// physical line comes out in pieces of 255 bytes, each a line of its own.
//
// The bytes are pushed in blocks of any size, and each line is handed to
// the caller as soon as it is complete, so a list of any length streams
// and no line is ever copied twice.
class LineSplitter {
 public:
  // The Line is filled before it is handed out.
  // cppcheck-suppress uninitMemberVar
  LineSplitter() = default;
  LineSplitter(const LineSplitter&) = delete;
  LineSplitter& operator=(const LineSplitter&) = delete;

  // Takes the next bytes of the list and calls `on_line(const Line&)` for
  // every line they complete. Bytes after a Ctrl-Z are ignored.
  template <typename OnLine>
  void Feed(std::string_view bytes, OnLine&& on_line);

  // The end of the list: hands out a last line that has no LF (and a CR
  // that was waiting to see whether a LF follows).
  template <typename OnLine>
  void Finish(OnLine&& on_line);

  // The physical line the next byte belongs to, counted from 1.
  uint32_t line_number() const { return line_.physical_line; }

  // True once a Ctrl-Z byte has ended the list.
  bool ended_at_ctrl_z() const { return ended_; }

 private:
  static constexpr char kCtrlZ = '\x1A';

  void Append(char c) { line_.bytes[line_.size++] = c; }

  template <typename OnLine>
  void Emit(OnLine& on_line);

  Line line_;
  bool pending_cr_ = false;  // a CR ended the last block; is a LF next?
  bool ended_ = false;
};

template <typename OnLine>
void LineSplitter::Emit(OnLine& on_line) {
  line_.bytes[line_.size] = '\0';
  const void* nul = std::memchr(line_.bytes, '\0', line_.size);
  line_.text_size =
      nul ? static_cast<size_t>(static_cast<const char*>(nul) - line_.bytes)
          : line_.size;
  const bool whole = line_.ends_with_lf();
  on_line(static_cast<const Line&>(line_));
  line_.size = 0;
  if (whole) {
    ++line_.physical_line;
    line_.piece = 0;
  } else {
    ++line_.piece;
  }
}

template <typename OnLine>
void LineSplitter::Feed(std::string_view bytes, OnLine&& on_line) {
  if (ended_) return;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  if (pending_cr_ && p < end) {
    pending_cr_ = false;
    if (*p == '\n') {
      ++p;
      Append('\n');
    } else {
      Append('\r');
    }
    if (line_.size == Line::kMaxBytes || line_.ends_with_lf()) Emit(on_line);
  }
  while (p < end) {
    // Plain bytes go over in one copy, up to the next byte that needs a
    // decision or the end of the line's room.
    size_t room = Line::kMaxBytes - line_.size;
    size_t avail = static_cast<size_t>(end - p);
    size_t take = avail < room ? avail : room;
    size_t plain = 0;
    while (plain < take && p[plain] != '\n' && p[plain] != '\r' &&
           p[plain] != kCtrlZ) {
      ++plain;
    }
    std::memcpy(line_.bytes + line_.size, p, plain);
    line_.size += plain;
    p += plain;
    if (line_.size == Line::kMaxBytes) {
      Emit(on_line);
      continue;
    }
    if (p == end) break;

    char c = *p++;
    if (c == kCtrlZ) {
      ended_ = true;
      return;
    }
    if (c == '\r') {
      if (p == end) {
        pending_cr_ = true;
        break;
      }
      if (*p == '\n') c = *p++;
    }
    Append(c);
    if (c == '\n' || line_.size == Line::kMaxBytes) Emit(on_line);
  }
}

template <typename OnLine>
void LineSplitter::Finish(OnLine&& on_line) {
  if (pending_cr_) {
    pending_cr_ = false;
    Append('\r');
  }
  if (line_.size > 0) Emit(on_line);
}

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LINE_SPLITTER_H_
