#ifndef TANGOCHO_WORDLIST_UTF8_LINE_SPLITTER_H_
#define TANGOCHO_WORDLIST_UTF8_LINE_SPLITTER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "wordlist/line_splitter.h"

namespace tangocho {

// One line of a slash list as the modern pages read it: its text in UTF-8.
struct Utf8Line {
  // The most bytes a line takes: a character takes at most three bytes of
  // UTF-8 for each byte of its classic text (a half-width katakana, or
  // U+FFFD for a lone lead byte), and a line holds 255 bytes of the
  // classic text, but for a character carried in from the piece before,
  // whose four bytes at most stand for one of them or more.
  static constexpr size_t kCapacity = 4 + 3 * (Line::kMaxBytes - 1);

  char bytes[kCapacity];  // the line as read, LF and NULs included
  size_t size = 0;
  size_t text_size = 0;  // bytes before the first NUL: the part with fields
  uint32_t physical_line = 1;  // where it comes from, counted from 1
  uint32_t piece = 0;    // 0 for a line's first piece, 1 for its second...

  std::string_view text() const { return {bytes, text_size}; }
  bool ends_with_lf() const { return size > 0 && bytes[size - 1] == '\n'; }
};

// Cuts a slash list into lines of UTF-8 text where the classic reading
// (LineSplitter over the list made Shift_JIS) cuts it, so both readings
// make the same entries: a line runs up to and including its LF (CR LF
// comes out as LF, a lone CR is text), a Ctrl-Z ends the list, and a
// longer line is cut into pieces of 255 bytes of its Shift_JIS text. A
// character counts the bytes the classic text gives it: its own bytes in
// a Shift_JIS list (8, "&#65533;", for a byte 0x80 that starts one), what
// AppendShiftJis writes for it in a Unicode list. Where the classic cut
// would part a character's bytes, the character goes whole into the later
// piece, which still ends where the classic one ends: the pieces are the
// classic ones, one for one, and no character is ever parted.
//
// The text is decoded on the way: a Shift_JIS list as browsers decode it,
// its byte 0x80 (the C1 control U+0080) and its malformed bytes as
// U+FFFD. The bytes are pushed in blocks of any size, and each line is
// handed out as soon as it is complete.
class Utf8LineSplitter {
 public:
  // What the bytes pushed are.
  enum class Source {
    kShiftJis,  // a Shift_JIS list's bytes as they stand
    kUtf8,      // a Unicode list's text as valid UTF-8 (as Utf8Converter
                // writes it, without a byte order mark or C1 control)
  };

  // The line is filled before it is handed out.
  // cppcheck-suppress uninitMemberVar
  explicit Utf8LineSplitter(Source source) : source_(source) {}
  Utf8LineSplitter(const Utf8LineSplitter&) = delete;
  Utf8LineSplitter& operator=(const Utf8LineSplitter&) = delete;

  // Takes the next bytes of the list and calls `on_line(const Utf8Line&)`
  // for every line they complete. Bytes after a Ctrl-Z are ignored.
  template <typename OnLine>
  void Feed(std::string_view bytes, OnLine&& on_line) {
    while (!bytes.empty() && !ended_) {
      bytes = TakeUpToALine(bytes);
      if (line_done_) HandOut(on_line);
    }
  }

  // The end of the list: hands out what is left, a last line without LF.
  template <typename OnLine>
  void Finish(OnLine&& on_line) {
    TakeTheEnd();
    while (line_done_) HandOut(on_line);
    if (line_.size > 0) HandOut(on_line);
  }

  // The physical line the next byte belongs to, counted from 1.
  uint32_t line_number() const { return line_.physical_line; }

  // True once a Ctrl-Z has ended the list.
  bool ended_at_ctrl_z() const { return ended_; }

 private:
  static constexpr size_t kMaxBytes = Line::kMaxBytes;

  // Takes bytes until they run out or a line is done; returns the rest.
  std::string_view TakeUpToALine(std::string_view bytes);
  // Takes the characters at the start of `bytes` that need no decision,
  // as many as fit the line whole: ASCII but line ends and Ctrl-Z, and
  // characters that are text. Returns how many bytes it used, maybe none.
  size_t TakePlain(std::string_view bytes);
  // Each takes the character at the start of `bytes` that TakePlain
  // left, and returns how many bytes it used: a line end or a Ctrl-Z; a
  // character the cut parts, one cut short by the block's end, or bytes
  // that are no text.
  size_t TakeAscii(std::string_view bytes);
  size_t TakeShiftJis(std::string_view bytes);
  size_t TakeUtf8(std::string_view bytes);
  // Settles a lead byte or a CR that waited for the next byte, `next`
  // (none at the end); returns whether `next` was used.
  bool SettleLeadByte(const unsigned char* next);
  bool SettleCr(const unsigned char* next);
  void TakeTheEnd();
  // Adds a character, its UTF-8 `utf8`, of `width` bytes of the classic
  // text.
  void Add(std::string_view utf8, size_t width);
  // The same for a code point below U+10000.
  void Add(char32_t code_point, size_t width);
  // Adds what fits the line whole, `width` bytes of the classic text.
  void Put(std::string_view utf8, size_t width);

  template <typename OnLine>
  void HandOut(OnLine& on_line) {
    FindText();
    on_line(static_cast<const Utf8Line&>(line_));
    NextLine();
  }
  void FindText();
  void NextLine();

  Source source_;
  Utf8Line line_;
  size_t filled_ = 0;       // bytes of the classic text in the line
  bool line_done_ = false;  // the line is complete: hand it out
  bool ended_ = false;
  bool pending_cr_ = false;  // a CR waits: is a LF next?
  int pending_lead_ = -1;    // a Shift_JIS lead byte waiting for its trail
  std::string partial_;      // a UTF-8 sequence cut short by a block's end
  // A character the cut parted, for the next piece: its UTF-8 and its
  // bytes of the classic text past the cut.
  char carried_[4] = {};
  size_t carried_size_ = 0;
  size_t carried_width_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_UTF8_LINE_SPLITTER_H_
