/*
 * Turns blocks of UTF-8 or Shift_JIS into lines of UTF-8, cut where the same text in Shift_JIS
 * would reach kMaxBytes. Two lengths therefore run side by side: line_.size counts the UTF-8 bytes
 * stored, filled_ the Shift_JIS ones. TakeUpToALine copies easy runs through TakePlain and sends
 * the rest to slower methods, which keep what a block's end splits in pending_lead_, partial_ or
 * pending_cr_. Once a line is done, NextLine must run before more bytes are taken; TakeTheEnd
 * settles what is still held when the input ends.
 */
#include "wordlist/utf8_line_splitter.h"

#include <algorithm>
#include <cstring>

#include "wordlist/shift_jis.h"
#include "wordlist/utf8.h"

namespace tangocho {

namespace {

constexpr char kCtrlZ = '\x1A';

// What the classic text writes for U+FFFD, which Shift_JIS cannot hold:
// "&#65533;".
constexpr size_t kReplacementWidth = 8;

// An ASCII byte that ends or changes no line.
bool IsPlain(char c) {
  return static_cast<unsigned char>(c) < 0x80 && c != '\n' && c != '\r' &&
         c != kCtrlZ;
}

// The bytes of the UTF-8 sequence that `lead` starts: 1 for a byte that
// starts none, which valid text never holds.
size_t SequenceSize(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  return lead >= 0xC2 ? 2 : 1;
}

// Continuation bytes are masked, not checked, so the sequence must be whole and valid. E3 81 82
// gives 3 << 12 | 1 << 6 | 2, which is U+3042.
char32_t DecodeSequence(const unsigned char* bytes, size_t size) {
  switch (size) {
    case 2:
      return char32_t{bytes[0] & 0x1Fu} << 6 | (bytes[1] & 0x3Fu);
    case 3:
      return char32_t{bytes[0] & 0x0Fu} << 12 | char32_t{bytes[1] & 0x3Fu} << 6 |
             (bytes[2] & 0x3Fu);
    case 4:
      return char32_t{bytes[0] & 0x07u} << 18 |
             char32_t{bytes[1] & 0x3Fu} << 12 | char32_t{bytes[2] & 0x3Fu} << 6 |
             (bytes[3] & 0x3Fu);
    default:
      return kReplacementCharacter;
  }
}

// Writes `code_point`, below U+10000, as UTF-8 at `out`; returns how many
// bytes it took.
size_t PutBmpUtf8(char32_t code_point, char* out) {
  if (code_point < 0x80) {
    out[0] = static_cast<char>(code_point);
    return 1;
  }
  if (code_point < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code_point >> 6));
    out[1] = static_cast<char>(0x80 | (code_point & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (code_point >> 12));
  out[1] = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (code_point & 0x3F));
  return 3;
}

const unsigned char* AsBytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string_view Utf8LineSplitter::TakeUpToALine(std::string_view bytes) {
  size_t used = 0;
  while (used < bytes.size() && !line_done_ && !ended_) {
    const std::string_view rest = bytes.substr(used);
    // What an earlier block left waiting comes first. Settling it may use no byte but still clears
    // the flag, so the loop moves on.
    if (pending_lead_ >= 0) {
      used += SettleLeadByte(AsBytes(rest)) ? 1 : 0;
    } else if (pending_cr_) {
      used += SettleCr(AsBytes(rest)) ? 1 : 0;
    } else if (const size_t plain = partial_.empty() ? TakePlain(rest) : 0) {
      used += plain;
    } else if (!partial_.empty() ||
               static_cast<unsigned char>(rest[0]) >= 0x80) {
      used += source_ == Source::kShiftJis ? TakeShiftJis(rest)
                                           : TakeUtf8(rest);
    } else {
      used += TakeAscii(rest);
    }
  }
  return bytes.substr(used);
}

// Takes whole characters that fit and stops before a line end, Ctrl-Z, a broken or split
// character, or one that would cross kMaxBytes. Returning 0 leaves that byte to the slower
// methods.
size_t Utf8LineSplitter::TakePlain(std::string_view bytes) {
  const unsigned char* in = AsBytes(bytes);
  char* out = line_.bytes + line_.size;
  size_t used = 0;
  while (used < bytes.size() && filled_ < kMaxBytes) {
    const unsigned char byte = in[used];
    if (byte < 0x80) {
      if (!IsPlain(static_cast<char>(byte))) break;
      *out++ = static_cast<char>(byte);
      filled_ += 1;
      used += 1;
    } else if (source_ == Source::kShiftJis) {
      if (byte >= 0xA1 && byte <= 0xDF) {  // half-width katakana
        // 0xB1 becomes U+FF71: three bytes in the line, but one in filled_.
        out += PutBmpUtf8(0xFF61 - 0xA1 + byte, out);
        filled_ += 1;
        used += 1;
        continue;
      }
      if (!IsShiftJisLeadByte(byte) || used + 1 == bytes.size() ||
          filled_ + 2 > kMaxBytes) {
        break;
      }
      const char32_t code_point = ShiftJisPairCodePoint(byte, in[used + 1]);
      if (code_point == 0) break;
      out += PutBmpUtf8(code_point, out);
      filled_ += 2;
      used += 2;
    } else {
      const size_t size = SequenceSize(byte);
      // Tested before decoding, which would otherwise read past the block.
      if (used + size > bytes.size()) break;
      const size_t width = ShiftJisSize(DecodeSequence(in + used, size));
      if (filled_ + width > kMaxBytes) break;
      std::memcpy(out, in + used, size);
      out += size;
      filled_ += width;
      used += size;
    }
  }
  line_.size = static_cast<size_t>(out - line_.bytes);
  // A line that is exactly full ends without a '\n'; one that comes right after it is then a piece
  // of its own.
  if (filled_ == kMaxBytes) line_done_ = true;
  return used;
}

// TakePlain takes all other ASCII, so only these three bytes get here. A CR is held back because
// CR LF is stored as a single LF.
size_t Utf8LineSplitter::TakeAscii(std::string_view bytes) {
  switch (bytes[0]) {
    case kCtrlZ:
      ended_ = true;
      break;
    case '\r':
      pending_cr_ = true;
      break;
    default:  // '\n'
      Put("\n", 1);
      line_done_ = true;
  }
  return 1;
}

size_t Utf8LineSplitter::TakeShiftJis(std::string_view bytes) {
  const unsigned char byte = AsBytes(bytes)[0];
  if (byte == 0x80) {
    Add(kReplacementCharacter, kReplacementWidth);
  } else if (IsShiftJisLeadByte(byte)) {
    pending_lead_ = byte;
    if (bytes.size() > 1) {
      return 1 + (SettleLeadByte(AsBytes(bytes) + 1) ? 1 : 0);
    }
  } else {
    // Half-width katakana never get this far, as TakePlain has taken them.
    Add(kReplacementCharacter, 1);
  }
  return 1;
}

size_t Utf8LineSplitter::TakeUtf8(std::string_view bytes) {
  // A whole character here is one the cut parts.
  if (partial_.empty() && SequenceSize(AsBytes(bytes)[0]) <= bytes.size()) {
    const size_t size = SequenceSize(AsBytes(bytes)[0]);
    const char32_t code_point = DecodeSequence(AsBytes(bytes), size);
    Add(bytes.substr(0, size), ShiftJisSize(code_point));
    return size;
  }
  // A sequence a block's end cut short, completed from the next block.
  const size_t size = SequenceSize(static_cast<unsigned char>(
      partial_.empty() ? bytes[0] : partial_[0]));
  // With E3 at the end of one block and 81 82 in the next, the first call keeps E3 and the second
  // takes min(3 - 1, 2) = 2 bytes.
  const size_t used = std::min(size - partial_.size(), bytes.size());
  partial_.append(bytes.substr(0, used));
  if (partial_.size() == size) {
    const char32_t code_point = DecodeSequence(AsBytes(partial_), size);
    Add(partial_, ShiftJisSize(code_point));
    partial_.clear();
  }
  return used;
}

// Returns whether *next was used up; null stands for the end of the input. A U+FFFD here counts
// for the bytes it replaces: 81 FD is one of width 2, while 81 before '\n' is one of width 1 and
// the '\n' still ends the line.
bool Utf8LineSplitter::SettleLeadByte(const unsigned char* next) {
  const auto lead = static_cast<unsigned>(pending_lead_);
  pending_lead_ = -1;
  if (next == nullptr) {
    Add(kReplacementCharacter, 1);
    return false;
  }
  const char32_t code_point = ShiftJisPairCodePoint(lead, *next);
  if (code_point != 0) {
    Add(code_point, 2);
    return true;
  }
  // A pair that is no character takes its trail with it, unless the
  // trail is ASCII, which is read again as a character of its own.
  if (*next >= 0x80) {
    Add(kReplacementCharacter, 2);
    return true;
  }
  Add(kReplacementCharacter, 1);
  return false;
}

bool Utf8LineSplitter::SettleCr(const unsigned char* next) {
  pending_cr_ = false;
  if (next != nullptr && *next == '\n') {
    Put("\n", 1);
    line_done_ = true;
    return true;
  }
  // A CR without its LF stays in the line and does not end it; *next is left to be read again.
  Put("\r", 1);
  return false;
}

void Utf8LineSplitter::TakeTheEnd() {
  if (pending_lead_ >= 0) SettleLeadByte(nullptr);
  if (!partial_.empty()) {
    partial_.clear();
    // This may not fit and be carried, which leaves one more piece to fetch after the end.
    Add(kReplacementCharacter, kReplacementWidth);
  }
  if (pending_cr_) SettleCr(nullptr);
}

void Utf8LineSplitter::Add(char32_t code_point, size_t width) {
  char utf8[3];
  Add({utf8, PutBmpUtf8(code_point, utf8)}, width);
}

// A character that crosses the limit goes whole to the next piece, which is charged only for the
// part past the limit: with one byte free, a character of width 2 gives a carried_width_ of 1.
void Utf8LineSplitter::Add(std::string_view utf8, size_t width) {
  if (filled_ + width > kMaxBytes) {
    std::memcpy(carried_, utf8.data(), utf8.size());
    carried_size_ = utf8.size();
    carried_width_ = filled_ + width - kMaxBytes;
    line_done_ = true;
    return;
  }
  Put(utf8, width);
}

// The caller makes sure that width fits: past kMaxBytes the equality below would not hold and the
// line would not end.
void Utf8LineSplitter::Put(std::string_view utf8, size_t width) {
  std::memcpy(line_.bytes + line_.size, utf8.data(), utf8.size());
  line_.size += utf8.size();
  filled_ += width;
  if (filled_ == kMaxBytes) line_done_ = true;
}

// The text ends at the first NUL, while size still counts what follows: "ab\0c\n" has size 5 and
// text_size 2. NextLine does not reset text_size, so it holds for a new line only once this has
// run again.
void Utf8LineSplitter::FindText() {
  const void* nul = std::memchr(line_.bytes, '\0', line_.size);
  line_.text_size =
      nul ? static_cast<size_t>(static_cast<const char*>(nul) - line_.bytes)
          : line_.size;
}

void Utf8LineSplitter::NextLine() {
  // Asked before size is cleared, as it concerns the line just finished.
  if (line_.ends_with_lf()) {
    ++line_.physical_line;
    line_.piece = 0;
  } else {
    ++line_.piece;
  }
  line_.size = 0;
  filled_ = 0;
  line_done_ = false;
  if (carried_width_ > 0) {
    Put({carried_, carried_size_}, carried_width_);
    carried_width_ = 0;
  }
}

}  // namespace tangocho
