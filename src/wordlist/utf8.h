#ifndef TANGOCHO_WORDLIST_UTF8_H_
#define TANGOCHO_WORDLIST_UTF8_H_

#include <string>

namespace tangocho {

// U+FFFD, what decoders put in place of malformed input.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends `code_point` in UTF-8. The caller passes a Unicode scalar value
// (no surrogate, at most U+10FFFF); the decoders only ever produce those.
inline void AppendUtf8(char32_t code_point, std::string* out) {
  if (code_point < 0x80) {
    out->push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_UTF8_H_
