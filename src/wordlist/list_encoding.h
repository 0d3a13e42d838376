#ifndef TANGOCHO_WORDLIST_LIST_ENCODING_H_
#define TANGOCHO_WORDLIST_LIST_ENCODING_H_

#include <cstddef>
#include <optional>
#include <string_view>

#include "wordlist/unicode_decoder.h"

namespace tangocho {

// How a word list's bytes are read. kShiftJis means the bytes stand as they
// are, which is also how an ASCII list reads; the others are converted to
// Shift_JIS before the reader sees them.
enum class ListEncoding { kShiftJis, kUtf8, kUtf16Le, kUtf16Be };
inline constexpr size_t kListEncodingCount = 4;

// The encoding asked for on the command line: one named, or none, in which
// case it is told from the list's bytes ("auto").
struct EncodingChoice {
  std::optional<ListEncoding> named;
};

// The choice for a command-line name: "auto", "shift_jis", "utf-8",
// "utf-16le" or "utf-16be", written exactly so. nullopt for any other name.
std::optional<EncodingChoice> ParseEncodingChoice(std::string_view name);

// The encoding's usual name for messages: "Shift_JIS", "UTF-8",
// "UTF-16LE" or "UTF-16BE".
std::string_view EncodingName(ListEncoding encoding);

// A byte order mark at the start of a list.
struct ByteOrderMark {
  ListEncoding encoding;
  size_t size;  // bytes of the mark, dropped before the list's first line
};

// What the first bytes of a list say about a byte order mark.
struct MarkSniff {
  // True when the bytes so far are the start of a mark but not a whole
  // one, and the list goes on: call again with more bytes.
  bool need_more_bytes = false;
  std::optional<ByteOrderMark> mark;  // the mark, when there is one
};

// Looks for a byte order mark in `head`, the list's first bytes, as many
// as have arrived (only the first three matter): FF FE is UTF-16LE, FE FF
// UTF-16BE, EF BB BF UTF-8. `at_end` says that the list has no more bytes
// than `head`; without it, a head such as EF BB asks for more bytes.
MarkSniff SniffByteOrderMark(std::string_view head, bool at_end);

// Tells, a chunk at a time, whether a list without a byte order mark is
// UTF-8: the bytes before its first 0x1A (which ends a list) are valid
// UTF-8, with no sequence left incomplete at the 0x1A or at the end, and
// hold at least one byte of 0x80 or more. A list of nothing but ASCII
// reads the same as Shift_JIS and counts as not UTF-8.
class Utf8Detector {
 public:
  // Takes the next bytes of the list.
  void Feed(std::string_view bytes);

  // The verdict once the list has ended; no more Feed after this.
  bool Finish();

  // True as soon as the bytes so far rule UTF-8 out, whatever follows;
  // the caller may stop reading the list as UTF-8 then.
  bool ruled_out() const { return ruled_out_; }

 private:
  // Ends the bytes that count, at the first 0x1A or at the end.
  void Close();

  Utf8Decoder decoder_;
  bool closed_ = false;     // a 0x1A or the end was seen
  bool ruled_out_ = false;  // invalid, or closed with no byte of 0x80 up
  bool high_byte_ = false;  // a byte of 0x80 or more was seen
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_LIST_ENCODING_H_
