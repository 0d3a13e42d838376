#include "wordlist/shift_jis.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "wordlist/shift_jis_table.h"
#include "wordlist/utf8.h"

namespace tangocho {

namespace {

// Pointers 8272 to 8835 repeat characters found earlier in the index (the
// NEC selection of IBM extensions); the encoder never picks them, so each
// of those characters gets the pointer browsers write for it.
constexpr size_t kFirstSkippedPointer = 8272;
constexpr size_t kLastSkippedPointer = 8835;

// Pointers 8836 to 10715 decode to the Private Use Area from U+E000.
constexpr size_t kFirstUserPointer = 8836;
constexpr size_t kLastUserPointer = 10715;

// The Shift_JIS bytes of every code point below U+10000: a value below
// 0x100 is a single byte, a larger one the lead byte << 8 | the trail
// byte, 0 a code point with no Shift_JIS bytes (a reference is written).
using EncodeTable = std::vector<std::uint16_t>;

EncodeTable BuildEncodeTable() {
  EncodeTable table(0x10000, 0);
  // The first pointer of a code point wins: going down, it is written last.
  for (size_t pointer = kJis0208PointerCount; pointer-- > 0;) {
    if (pointer >= kFirstSkippedPointer && pointer <= kLastSkippedPointer) {
      continue;
    }
    const std::uint16_t code_point = kJis0208CodePoints[pointer];
    if (code_point == 0) continue;
    const size_t lead = pointer / 188;
    const size_t trail = pointer % 188;
    const size_t lead_byte = lead + (lead < 0x1F ? 0x81 : 0xC1);
    const size_t trail_byte = trail + (trail < 0x3F ? 0x40 : 0x41);
    table[code_point] = static_cast<std::uint16_t>(lead_byte << 8 | trail_byte);
  }
  table[0x80] = 0x80;
  for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) table[c] = c - 0xFF61 + 0xA1;
  // Kept as written rather than turned into '\', '~' and U+FF0D. The index
  // holds none of them; the entries are cleared to say so here.
  table[0x00A5] = 0;
  table[0x203E] = 0;
  table[0x2212] = 0;
  return table;
}

// Built at the first use, from the decode table, so that only one table is
// generated and the two directions cannot disagree.
const EncodeTable& ShiftJisBytes() {
  static const EncodeTable table = BuildEncodeTable();
  return table;
}

void AppendCharacterReference(char32_t code_point, std::string* out) {
  char digits[10];
  const auto result = std::to_chars(digits, digits + sizeof digits,
                                    static_cast<std::uint32_t>(code_point));
  out->append("&#");
  out->append(digits, result.ptr);
  out->push_back(';');
}

// The code point a lead byte and a trail byte stand for, or 0 when the
// pair is an error.
char32_t PairCodePoint(unsigned lead, unsigned trail) {
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return 0;
  const size_t lead_offset = lead < 0xA0 ? 0x81 : 0xC1;
  const size_t offset = trail < 0x7F ? 0x40 : 0x41;
  const size_t pointer = (lead - lead_offset) * 188 + trail - offset;
  if (pointer >= kFirstUserPointer && pointer <= kLastUserPointer) {
    return static_cast<char32_t>(0xE000 - kFirstUserPointer + pointer);
  }
  return pointer < kJis0208PointerCount ? kJis0208CodePoints[pointer] : 0;
}

// Decodes `bytes` as the WHATWG Shift_JIS decoder does, calling
// emit(code_point, false) for each character and emit(U+FFFD, true) for
// each error; stops as soon as emit returns false. Returns true when no
// error was found.
template <typename Emit>
bool Decode(std::string_view bytes, Emit emit) {
  bool valid = true;
  size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    char32_t code_point = 0;
    size_t used = 1;
    if (byte <= 0x80) {
      code_point = byte;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      code_point = 0xFF61 - 0xA1 + byte;
    } else if (byte <= 0x9F || (byte >= 0xE0 && byte <= 0xFC)) {  // leads
      if (i + 1 < bytes.size()) {
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        code_point = PairCodePoint(byte, trail);
        // A failed pair takes its trail with it unless the trail is
        // ASCII, which is read again as a character.
        if (code_point != 0 || trail >= 0x80) used = 2;
      }
    }
    // Only the byte 0x00 itself decodes to U+0000: 0 from a lead is an error.
    const bool error = code_point == 0 && byte != 0;
    i += used;
    if (error) valid = false;
    if (!emit(error ? kReplacementCharacter : code_point, error)) break;
  }
  return valid;
}

}  // namespace

void AppendShiftJis(char32_t code_point, std::string* out) {
  if (code_point < 0x80) {
    out->push_back(static_cast<char>(code_point));
    return;
  }
  if (code_point < 0x10000) {
    const std::uint16_t bytes = ShiftJisBytes()[code_point];
    if (bytes >= 0x100) {
      out->push_back(static_cast<char>(bytes >> 8));
      out->push_back(static_cast<char>(bytes & 0xFF));
      return;
    }
    if (bytes != 0) {
      out->push_back(static_cast<char>(bytes));
      return;
    }
  }
  AppendCharacterReference(code_point, out);
}

bool DecodeShiftJis(std::string_view bytes, std::string* utf8_out) {
  return Decode(bytes, [utf8_out](char32_t code_point, bool) {
    AppendUtf8(code_point, utf8_out);
    return true;
  });
}

bool IsValidShiftJis(std::string_view bytes) {
  return Decode(bytes, [](char32_t, bool error) { return !error; });
}

}  // namespace tangocho
