#include "wordlist/shift_jis_converter.h"

#include <algorithm>
#include <cstring>

#include "wordlist/shift_jis.h"
#include "wordlist/text_bytes.h"
#include "wordlist/utf8.h"

namespace tangocho {

namespace {

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

template <ConvertTo kTarget>
void ListConverter<kTarget>::Feed(std::string_view raw, std::string* out) {
  switch (from_) {
    case ListEncoding::kShiftJis:
      if (!FeedShiftJis(raw, out)) out->append(raw);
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

namespace {

// Whether `bytes` end in a lead byte still waiting for its trail, when a
// lead waited before them as `waiting` says. A byte below 0x40 is never a
// trail byte (as a trail, it is read again as a character of its own), so
// the walk starts after the last one.
bool EndsInLeadByte(std::string_view bytes, bool waiting) {
  size_t start = bytes.size();
  while (start > 0 && static_cast<unsigned char>(bytes[start - 1]) >= 0x40) {
    --start;
  }
  if (start > 0) waiting = false;
  for (size_t i = start; i < bytes.size(); ++i) {
    waiting = !waiting && IsShiftJisLeadByte(static_cast<unsigned char>(bytes[i]));
  }
  return waiting;
}

}  // namespace

template <ConvertTo kTarget>
std::string_view ListConverter<kTarget>::Convert(std::string_view raw,
                                                 std::string* scratch) {
  if (from_ == ListEncoding::kShiftJis) {
    return FeedShiftJis(raw, scratch) ? std::string_view(*scratch) : raw;
  }
  Feed(raw, scratch);
  return *scratch;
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

// A Shift_JIS list stands as it is, but for a byte 0x80 that starts a
// character: browsers decode it as the C1 control U+0080, which the pages
// would show as a Windows-1252 character; in the Shift_JIS target it
// becomes U+FFFD's reference, and in the UTF-8 target (cells, escaped
// later) it stays for the cell to replace. Either way its line is noted.
template <ConvertTo kTarget>
bool ListConverter<kTarget>::FeedShiftJis(std::string_view raw,
                                          std::string* out) {
  // Without a byte 0x80 nothing changes and nothing is noted: lines of the
  // slash format need only the count of LFs and whether the last byte
  // leads a character, both found without a walk over every byte.
  if (!lone_cr_ends_lines_ && !raw.empty() &&
      std::memchr(raw.data(), 0x80, raw.size()) == nullptr) {
    line_ += static_cast<std::uint32_t>(
        std::count(raw.begin(), raw.end(), '\n'));
    after_cr_ = raw.back() == '\r';
    after_lead_ = EndsInLeadByte(raw, after_lead_);
    return false;
  }
  size_t copied = 0;
  bool changed = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    // Most bytes are ASCII that ends no line, passed over in a tight loop.
    if (!after_lead_) {
      const size_t from = i;
      while (i < raw.size() && static_cast<unsigned char>(raw[i]) < 0x80 &&
             raw[i] != '\n' && raw[i] != '\r') {
        ++i;
      }
      if (i != from) after_cr_ = false;
      if (i == raw.size()) break;
    }
    const auto byte = static_cast<unsigned char>(raw[i]);
    if (after_lead_) {
      // Its trail; an ASCII byte there is read again as a character.
      after_lead_ = false;
      if (byte < 0x80) CountLineEnd(raw[i]);
      continue;
    }
    CountLineEnd(raw[i]);
    if (byte == 0x80) {
      NoteControl();
      if constexpr (kTarget == ConvertTo::kShiftJis) {
        out->append(raw.substr(copied, i - copied)).append("&#65533;");
        copied = i + 1;
        changed = true;
      }
      continue;
    }
    after_lead_ = IsShiftJisLeadByte(byte);
  }
  if (changed) out->append(raw.substr(copied));
  return changed;
}

template <ConvertTo kTarget>
void ListConverter<kTarget>::NoteControl() {
  if (control_lines_.empty() || control_lines_.back() != line_) {
    control_lines_.push_back(line_);
  }
}


// Runs of ASCII between characters are the same bytes in every target and
// are copied whole, and so are runs of other characters in the UTF-8
// target, where nothing changes them; everything else goes through the
// decoder.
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
        CountLineEnds(run);
        at_start_ = false;
        i = end;
        continue;
      }
    }
    // Up to the next ASCII byte, which may end a sequence short.
    end = i + 1;
    while (end < raw.size() && !IsAscii(raw[end])) ++end;
    if constexpr (kTarget == ConvertTo::kUtf8) {
      // A byte order mark at the start goes through the decoder, which
      // drops it.
      if (utf8_.between_characters() && !at_start_) {
        const size_t plain = WellFormedUtf8Prefix(raw.substr(i, end - i),
                                                   /*with_c1_controls=*/false);
        out->append(raw.substr(i, plain));
        i += plain;
        if (i == end) continue;
      }
    }
    utf8_.Feed(raw.substr(i, end - i), SinkInto(out));
    i = end;
  }
}

template <ConvertTo kTarget>
void ListConverter<kTarget>::CountLineEnds(std::string_view run) {
  if (run.find('\r') != std::string_view::npos) {
    for (char c : run) CountLineEnd(c);
    return;
  }
  auto lfs = static_cast<std::uint32_t>(std::count(run.begin(), run.end(), '\n'));
  // The LF of a CR LF that this run goes on was counted at its CR.
  if (lone_cr_ends_lines_ && after_cr_ && run.front() == '\n') --lfs;
  line_ += lfs;
  after_cr_ = false;
}

template <ConvertTo kTarget>
void ListConverter<kTarget>::CountLineEnd(char c) {
  if (c == '\n' && !(lone_cr_ends_lines_ && after_cr_)) ++line_;
  if (c == '\r' && lone_cr_ends_lines_) ++line_;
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
  // A C1 control is no text, and HTML shows U+0080 to U+009F as the
  // Windows-1252 characters of those bytes (a euro sign, a low quote...),
  // not what was written.
  if (code_point >= 0x80 && code_point <= 0x9F) {
    NoteControl();
    code_point = 0xFFFD;
  }
  if constexpr (kTarget == ConvertTo::kShiftJis) {
    AppendShiftJis(code_point, out);
  } else {
    AppendUtf8(code_point, out);
  }
}

template class ListConverter<ConvertTo::kShiftJis>;
template class ListConverter<ConvertTo::kUtf8>;

}  // namespace tangocho
