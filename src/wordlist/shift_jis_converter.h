#ifndef TANGOCHO_WORDLIST_SHIFT_JIS_CONVERTER_H_
#define TANGOCHO_WORDLIST_SHIFT_JIS_CONVERTER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/list_encoding.h"
#include "wordlist/unicode_decoder.h"

namespace tangocho {

// What a ListConverter writes.
enum class ConvertTo {
  kShiftJis,  // the pages' Shift_JIS, as AppendShiftJis writes it
  kUtf8,      // the list's text as valid UTF-8
};

// Converts a whole word list, fed in chunks of any size, into `kTarget`;
// the bytes written do not depend on how the list was split into chunks.
// A Shift_JIS list is copied unchanged (to either target: its bytes stand
// as they are), but for a byte 0x80 that starts a character, which the
// Shift_JIS target writes as "&#65533;". A UTF-8 or UTF-16 list loses a
// byte order mark of its own encoding at its very start (a mark anywhere
// else is the character U+FEFF) and is decoded with each malformed
// sequence, and each C1 control character (U+0080 to U+009F), replaced by
// U+FFFD, which in Shift_JIS is the reference "&#65533;".
template <ConvertTo kTarget>
class ListConverter {
 public:
  // `lone_cr_ends_lines`: whether the lines the warnings name count a CR
  // alone as a line end, as the CSV and TSV readers do (the default for
  // the UTF-8 target, which they read), or not, as the slash format does.
  explicit ListConverter(ListEncoding from,
                         bool lone_cr_ends_lines = kTarget == ConvertTo::kUtf8)
      : from_(from),
        utf16_(from == ListEncoding::kUtf16Be),
        lone_cr_ends_lines_(lone_cr_ends_lines) {}

  // Appends to `out` what `raw`, the list's next bytes, converts to. A
  // character whose bytes are split between chunks comes out with the
  // chunk that completes it.
  void Feed(std::string_view raw, std::string* out);

  // What `raw` converts to, as Feed makes it: `raw` itself where its
  // bytes stand as they are (a Shift_JIS list, most of the time), so they
  // are not copied; else the text appended to `scratch`, which is
  // returned.
  std::string_view Convert(std::string_view raw, std::string* scratch);

  // Ends the list: a sequence left incomplete comes out as U+FFFD.
  void Finish(std::string* out);

  // The lines on which malformed input was replaced, each once, in
  // increasing order. Lines are counted from 1 by the LF characters of the
  // text (a CR LF counts once, by its LF), and by a CR alone where it
  // ends lines (see the constructor).
  const std::vector<std::uint32_t>& malformed_lines() const {
    return malformed_lines_;
  }
  // The lines on which a C1 control character (or a Shift_JIS byte 0x80)
  // was replaced, counted the same way.
  const std::vector<std::uint32_t>& control_lines() const {
    return control_lines_;
  }

 private:
  void FeedUtf8(std::string_view raw, std::string* out);
  void Emit(char32_t code_point, bool malformed, std::string* out);
  void CountLineEnd(char c);
  void CountLineEnds(std::string_view ascii_run);
  // Appends `raw` to `out` with what it changes, and returns true, or
  // returns false where nothing changes, having appended nothing.
  bool FeedShiftJis(std::string_view raw, std::string* out);
  void NoteControl();
  // A sink for the decoders that emits into `out`.
  auto SinkInto(std::string* out) {
    return [this, out](char32_t code_point, bool malformed) {
      Emit(code_point, malformed, out);
    };
  }

  ListEncoding from_;
  Utf8Decoder utf8_;
  Utf16Decoder utf16_;
  bool at_start_ = true;    // nothing decoded yet: a mark may come
  std::uint32_t line_ = 1;  // the line being converted
  bool after_cr_ = false;   // the last character was a CR
  bool after_lead_ = false;  // a Shift_JIS lead byte waits for its trail
  bool lone_cr_ends_lines_;
  std::vector<std::uint32_t> control_lines_;
  std::vector<std::uint32_t> malformed_lines_;
};

extern template class ListConverter<ConvertTo::kShiftJis>;
extern template class ListConverter<ConvertTo::kUtf8>;

// The whole list as the pages' Shift_JIS: what the reader reads.
using ShiftJisConverter = ListConverter<ConvertTo::kShiftJis>;
// The whole list as UTF-8, for readers that split the text before they
// encode each piece with AppendShiftJis, and for the modern pages.
using Utf8Converter = ListConverter<ConvertTo::kUtf8>;

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHIFT_JIS_CONVERTER_H_
