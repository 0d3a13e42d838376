/*
 * Settles which encoding a list's bytes are in: by a given name, by a byte order mark, or by
 * checking whether the bytes hold up as UTF-8. Names and marks are looked up in two constant
 * tables. Utf8Detector keeps its decoder and flags between calls, so a character may be split
 * across chunks.
 */
#include "wordlist/list_encoding.h"

#include <array>

#include "wordlist/text_bytes.h"

namespace tangocho {

namespace {

struct NamedEncoding {
  std::string_view command_line_name;
  std::string_view message_name;
  ListEncoding encoding;
};

constexpr std::array<NamedEncoding, 4> kEncodings = {{
    {"shift_jis", "Shift_JIS", ListEncoding::kShiftJis},
    {"utf-8", "UTF-8", ListEncoding::kUtf8},
    {"utf-16le", "UTF-16LE", ListEncoding::kUtf16Le},
    {"utf-16be", "UTF-16BE", ListEncoding::kUtf16Be},
}};

struct KnownMark {
  std::string_view bytes;
  ListEncoding encoding;
};

// The marks differ in their first byte, so at most one can match and the order of the rows does
// not matter.
constexpr std::array<KnownMark, 3> kMarks = {{
    {"\xFF\xFE", ListEncoding::kUtf16Le},
    {"\xFE\xFF", ListEncoding::kUtf16Be},
    {"\xEF\xBB\xBF", ListEncoding::kUtf8},
}};

}  // namespace

std::optional<EncodingChoice> ParseEncodingChoice(std::string_view name) {
  // An empty `named` stands for "auto", while nullopt means that the name is unknown.
  if (name == "auto") return EncodingChoice{};
  for (const NamedEncoding& known : kEncodings) {
    if (name == known.command_line_name) {
      return EncodingChoice{known.encoding};
    }
  }
  return std::nullopt;
}

std::string_view EncodingName(ListEncoding encoding) {
  for (const NamedEncoding& known : kEncodings) {
    if (encoding == known.encoding) return known.message_name;
  }
  return "?";
}

MarkSniff SniffByteOrderMark(std::string_view head, bool at_end) {
  MarkSniff sniff;
  for (const KnownMark& known : kMarks) {
    // substr stops at the end of a short head, which then just compares unequal.
    if (head.substr(0, known.bytes.size()) == known.bytes) {
      sniff.mark = ByteOrderMark{known.encoding, known.bytes.size()};
      return sniff;
    }
    // A head shorter than the mark that starts like it may still become it.
    if (!at_end && head.size() < known.bytes.size() &&
        known.bytes.substr(0, head.size()) == head) {
      sniff.need_more_bytes = true;
    }
  }
  return sniff;
}

void Utf8Detector::Feed(std::string_view bytes) {
  if (closed_ || ruled_out_) return;
  // Without a 0x1A this is npos, and the substr below takes the whole chunk.
  const size_t stop = bytes.find('\x1A');
  const std::string_view counted = bytes.substr(0, stop);
  const auto sink = [this](char32_t, bool malformed) {
    if (malformed) ruled_out_ = true;
  };
  size_t i = 0;
  while (i < counted.size() && !ruled_out_) {
    const auto byte = static_cast<unsigned char>(counted[i]);
    // Noted before the shortcut below, which may skip a whole run of characters at once.
    if (byte >= 0x80) high_byte_ = true;
    // ASCII and whole characters between characters need no decoding.
    if (decoder_.between_characters()) {
      if (byte < 0x80) {
        ++i;
        continue;
      }
      const size_t characters =
          WellFormedUtf8Prefix(counted.substr(i), /*with_c1_controls=*/true);
      if (characters > 0) {
        i += characters;
        continue;
      }
    }
    // Single bytes let the decoder carry an unfinished sequence over: E3 82 at the end of one
    // chunk is completed by 8A at the start of the next.
    decoder_.Feed(counted.substr(i, 1), sink);
    ++i;
  }
  if (stop != std::string_view::npos) Close();
}

bool Utf8Detector::Finish() {
  Close();
  return !ruled_out_;
}

void Utf8Detector::Close() {
  // Both Feed, at a 0x1A, and Finish come here; only the first call may finish the decoder.
  if (closed_) return;
  closed_ = true;
  // A sequence cut short by the 0x1A or by the end is invalid.
  decoder_.Finish([this](char32_t, bool) { ruled_out_ = true; });
  if (!high_byte_) ruled_out_ = true;
}

}  // namespace tangocho
