/*
 * Tells UTF-8 from Shift_JIS by trying UTF-8 first: TextAsUtf8 copies text that passes IsValidUtf8
 * and decodes any other text whole as Shift_JIS. IsValidUtf8 steps over ASCII itself and leaves
 * each run of longer characters to WellFormedUtf8Prefix.
 */
#include "wordlist/text_bytes.h"

#include "wordlist/shift_jis.h"
#include "wordlist/unicode_decoder.h"

namespace tangocho {

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t characters =
        WellFormedUtf8Prefix(bytes.substr(i), /*with_c1_controls=*/true);
    // Zero at a byte of 0x80 or more means a malformed or truncated character; any other result is
    // a count of bytes.
    if (characters == 0) return false;
    i += characters;
  }
  return true;
}

size_t WellFormedUtf8Prefix(std::string_view bytes, bool with_c1_controls) {
  const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = text[i];
    size_t size = 0;
    unsigned char lower = 0x80;  // the range of the first continuation byte
    unsigned char upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      size = 2;
      if (lead == 0xC2 && !with_c1_controls) lower = 0xA0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      size = 3;
      if (lead == 0xE0) lower = 0xA0;  // no overlong form
      if (lead == 0xED) upper = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      size = 4;
      if (lead == 0xF0) lower = 0x90;  // no overlong form
      if (lead == 0xF4) upper = 0x8F;  // nothing past U+10FFFF
    } else {
      return i;
    }
    // The length is tested first, so text[i + 1] is read only when the whole character is there.
    if (i + size > bytes.size() || text[i + 1] < lower ||
        text[i + 1] > upper) {
      return i;
    }
    for (size_t k = 2; k < size; ++k) {
      if (text[i + k] < 0x80 || text[i + k] > 0xBF) return i;
    }
    i += size;
  }
  return i;
}

std::string TextAsUtf8(std::string_view bytes) {
  // 82 A0 fails, as 82 starts no UTF-8 character, and is decoded to U+3042.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string utf8;
  (void)DecodeShiftJis(bytes, &utf8);  // its U+FFFDs say what was wrong
  return utf8;
}

}  // namespace tangocho
