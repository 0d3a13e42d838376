#include "wordlist/shift_jis.h"

#include <algorithm>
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

}  // namespace

char32_t ShiftJisPairCodePoint(unsigned lead, unsigned trail) {
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return 0;
  const size_t lead_offset = lead < 0xA0 ? 0x81 : 0xC1;
  const size_t offset = trail < 0x7F ? 0x40 : 0x41;
  const size_t pointer = (lead - lead_offset) * 188 + trail - offset;
  if (pointer >= kFirstUserPointer && pointer <= kLastUserPointer) {
    return static_cast<char32_t>(0xE000 - kFirstUserPointer + pointer);
  }
  return pointer < kJis0208PointerCount ? kJis0208CodePoints[pointer] : 0;
}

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

size_t ShiftJisSize(char32_t code_point) {
  if (code_point < 0x80) return 1;
  if (code_point < 0x10000) {
    const std::uint16_t bytes = ShiftJisBytes()[code_point];
    if (bytes >= 0x100) return 2;
    if (bytes != 0) return 1;
  }
  // "&#" and ";" around the decimal digits.
  size_t digits = 1;
  for (std::uint32_t rest = code_point / 10; rest != 0; rest /= 10) ++digits;
  return digits + 3;
}

size_t EndOfNonAsciiRun(std::string_view bytes, size_t from) {
  size_t end = from;
  while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80) {
    end += IsShiftJisLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
  }
  return std::min(end, bytes.size());
}

bool DecodeShiftJis(std::string_view bytes, std::string* utf8_out) {
  auto is_ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  bool valid = true;
  while (!bytes.empty()) {
    // A run of ASCII is the same bytes in UTF-8.
    size_t ascii = 0;
    while (ascii < bytes.size() && is_ascii(bytes[ascii])) ++ascii;
    utf8_out->append(bytes.data(), ascii);
    bytes.remove_prefix(ascii);
    const size_t end = EndOfNonAsciiRun(bytes, 0);
    valid &= ForEachShiftJisCharacter(
        bytes.substr(0, end), [utf8_out](char32_t code_point, bool) {
          AppendUtf8(code_point, utf8_out);
          return true;
        });
    bytes.remove_prefix(end);
  }
  return valid;
}

bool IsValidShiftJis(std::string_view bytes) {
  return ForEachShiftJisCharacter(bytes, [](char32_t, bool error) { return !error; });
}

}  // namespace tangocho
