#include "wordlist/number_cell.h"

#include "wordlist/shift_jis.h"

namespace tangocho {

namespace {

// The ASCII a full-width character of a number stands for, given the
// code point's offset from U+FF00 (UTF-8 EF BC xx), or 0.
char AsciiOfFullWidth(unsigned offset) {
  if (offset >= 0x10 && offset <= 0x19) {
    return static_cast<char>('0' + (offset - 0x10));
  }
  if (offset == 0x0B) return '+';
  if (offset == 0x0D) return '-';
  return 0;
}

// The ASCII the UTF-8 character at `at` stands for, or 0; it is 3 bytes.
char AsciiOfUtf8(std::string_view cell, size_t at) {
  if (cell.size() - at < 3) return 0;
  const auto second = static_cast<unsigned char>(cell[at + 1]);
  const auto third = static_cast<unsigned char>(cell[at + 2]);
  if (cell[at] == '\xE3') return second == 0x80 && third == 0x80 ? ' ' : 0;
  if (cell[at] != '\xEF' || second != 0xBC || third < 0x80) return 0;
  return AsciiOfFullWidth(third - 0x80u);
}

// The ASCII the Shift_JIS pair `lead`, `trail` stands for, or 0.
char AsciiOfShiftJis(unsigned lead, unsigned trail) {
  if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) {
    return static_cast<char>('0' + (trail - 0x4F));
  }
  if (lead != 0x81) return 0;
  if (trail == 0x40) return ' ';  // U+3000
  if (trail == 0x7B) return '+';  // U+FF0B
  if (trail == 0x7C) return '-';  // U+FF0D
  return 0;
}

std::string FoldedUtf8(std::string_view cell) {
  std::string folded;
  for (size_t at = 0; at < cell.size(); ++at) {
    const char ascii = AsciiOfUtf8(cell, at);
    if (ascii == 0) {
      folded.push_back(cell[at]);
      continue;
    }
    folded.push_back(ascii);
    at += 2;
  }
  return folded;
}

// Steps a character at a time, so that a trail byte is never taken for
// the lead of a pair of its own.
std::string FoldedShiftJis(std::string_view cell) {
  std::string folded;
  for (size_t at = 0; at < cell.size(); ++at) {
    const auto lead = static_cast<unsigned char>(cell[at]);
    if (!IsShiftJisLeadByte(lead) || at + 1 == cell.size()) {
      folded.push_back(cell[at]);
      continue;
    }
    const auto trail = static_cast<unsigned char>(cell[at + 1]);
    const char ascii = AsciiOfShiftJis(lead, trail);
    if (ascii != 0) {
      folded.push_back(ascii);
    } else {
      folded.append(cell.substr(at, 2));
    }
    ++at;
  }
  return folded;
}

}  // namespace

std::string NumberCellInAscii(std::string_view cell, bool utf8) {
  return utf8 ? FoldedUtf8(cell) : FoldedShiftJis(cell);
}

}  // namespace tangocho
