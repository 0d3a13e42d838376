#include "wordlist/text_bytes.h"

#include "wordlist/shift_jis.h"
#include "wordlist/unicode_decoder.h"

namespace tangocho {

bool IsValidUtf8(std::string_view bytes) {
  Utf8Decoder decoder;
  bool valid = true;
  auto check = [&valid](char32_t, bool malformed) {
    valid = valid && !malformed;
  };
  decoder.Feed(bytes, check);
  decoder.Finish(check);
  return valid;
}

std::string TextAsUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string utf8;
  (void)DecodeShiftJis(bytes, &utf8);  // its U+FFFDs say what was wrong
  return utf8;
}

}  // namespace tangocho
