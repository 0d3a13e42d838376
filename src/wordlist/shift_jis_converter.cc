#include "wordlist/shift_jis_converter.h"

#include <algorithm>

#include "wordlist/shift_jis.h"
#include "wordlist/utf8.h"

namespace tangocho {

namespace {

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

template <ConvertTo kTarget>
void ListConverter<kTarget>::Feed(std::string_view raw, std::string* out) {
  switch (from_) {
    case ListEncoding::kShiftJis:
      out->append(raw);
      return;
    case ListEncoding::kUtf8:
      FeedUtf8(raw, out);
      return;
    case ListEncoding::kUtf16Le:
    case ListEncoding::kUtf16Be:
      utf16_.Feed(raw, SinkInto(out));
      return;
  }
}

template <ConvertTo kTarget>
void ListConverter<kTarget>::Finish(std::string* out) {
  switch (from_) {
    case ListEncoding::kShiftJis:
      return;
    case ListEncoding::kUtf8:
      utf8_.Finish(SinkInto(out));
      return;
    case ListEncoding::kUtf16Le:
    case ListEncoding::kUtf16Be:
      utf16_.Finish(SinkInto(out));
      return;
  }
}

// Runs of ASCII between characters are the same bytes in every target and
// are copied whole; everything else goes through the decoder.
template <ConvertTo kTarget>
void ListConverter<kTarget>::FeedUtf8(std::string_view raw, std::string* out) {
  size_t i = 0;
  while (i < raw.size()) {
    size_t end = i;
    if (utf8_.between_characters()) {
      while (end < raw.size() && IsAscii(raw[end])) ++end;
      if (end > i) {
        const std::string_view run = raw.substr(i, end - i);
        out->append(run);
        for (char c : run) CountLineEnd(c);
        at_start_ = false;
        i = end;
        continue;
      }
    }
    // Up to the next ASCII byte, which may end a sequence short.
    end = i + 1;
    while (end < raw.size() && !IsAscii(raw[end])) ++end;
    utf8_.Feed(raw.substr(i, end - i), SinkInto(out));
    i = end;
  }
}

template <ConvertTo kTarget>
void ListConverter<kTarget>::CountLineEnd(char c) {
  // The UTF-8 text is for the CSV and TSV readers, to which a lone CR
  // ends a line as CR LF and LF do.
  constexpr bool kCrEndsLines = kTarget == ConvertTo::kUtf8;
  if (c == '\n' && !(kCrEndsLines && after_cr_)) ++line_;
  if (c == '\r' && kCrEndsLines) ++line_;
  after_cr_ = c == '\r';
}

template <ConvertTo kTarget>
void ListConverter<kTarget>::Emit(char32_t code_point, bool malformed,
                                  std::string* out) {
  if (at_start_) {
    at_start_ = false;
    if (code_point == 0xFEFF) return;  // the byte order mark
  }
  if (malformed &&
      (malformed_lines_.empty() || malformed_lines_.back() != line_)) {
    malformed_lines_.push_back(line_);
  }
  if (code_point < 0x80) CountLineEnd(static_cast<char>(code_point));
  if constexpr (kTarget == ConvertTo::kShiftJis) {
    AppendShiftJis(code_point, out);
  } else {
    AppendUtf8(code_point, out);
  }
}

template class ListConverter<ConvertTo::kShiftJis>;
template class ListConverter<ConvertTo::kUtf8>;

}  // namespace tangocho
