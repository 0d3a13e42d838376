#ifndef TANGOCHO_WORDLIST_UNICODE_DECODER_H_
#define TANGOCHO_WORDLIST_UNICODE_DECODER_H_

#include <string_view>

#include "wordlist/utf8.h"

namespace tangocho {

// The decoders below take bytes in chunks of any size and hand each code
// point to a sink called as sink(char32_t code_point, bool malformed),
// where `malformed` tells a U+FFFD that replaces malformed input from a
// U+FFFD that was in the text. What they hand out does not depend on how
// the bytes were split into chunks.

// Decodes UTF-8 as the WHATWG UTF-8 decoder does: each maximal subpart of
// an ill-formed sequence becomes one U+FFFD (an overlong form, a surrogate,
// a value past U+10FFFF, a stray continuation byte, a byte C0, C1 or F5 to
// FF, a sequence cut short by a byte that cannot continue it, in which case
// that byte is read again, or by the end). No byte order mark is dropped:
// EF BB BF comes out as U+FEFF.
class Utf8Decoder {
 public:
  template <typename Sink>
  void Feed(std::string_view bytes, Sink&& sink) {
    for (char c : bytes) Take(static_cast<unsigned char>(c), sink);
  }

  // Ends the input: a sequence left incomplete is one U+FFFD.
  template <typename Sink>
  void Finish(Sink&& sink) {
    if (needed_ == 0) return;
    Reset();
    sink(kReplacementCharacter, true);
  }

  // True when no sequence is under way, so the next byte starts one.
  bool between_characters() const { return needed_ == 0; }

 private:
  template <typename Sink>
  void Take(unsigned char byte, Sink& sink) {
    if (needed_ != 0) {
      if (byte >= lower_ && byte <= upper_) {
        lower_ = 0x80;
        upper_ = 0xBF;
        code_point_ = code_point_ << 6 | (byte & 0x3F);
        if (++seen_ < needed_) return;
        const char32_t code_point = code_point_;
        Reset();
        sink(code_point, false);
        return;
      }
      // The sequence ends short; the byte is read again as a start.
      Reset();
      sink(kReplacementCharacter, true);
    }
    if (byte < 0x80) {
      sink(char32_t{byte}, false);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      needed_ = 1;
      code_point_ = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      if (byte == 0xE0) lower_ = 0xA0;  // no overlong forms
      if (byte == 0xED) upper_ = 0x9F;  // no surrogates
      needed_ = 2;
      code_point_ = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      if (byte == 0xF0) lower_ = 0x90;  // no overlong forms
      if (byte == 0xF4) upper_ = 0x8F;  // nothing past U+10FFFF
      needed_ = 3;
      code_point_ = byte & 0x07;
    } else {
      sink(kReplacementCharacter, true);
    }
  }

  void Reset() {
    code_point_ = 0;
    needed_ = 0;
    seen_ = 0;
    lower_ = 0x80;
    upper_ = 0xBF;
  }

  char32_t code_point_ = 0;
  int needed_ = 0;              // continuation bytes of the sequence under way
  int seen_ = 0;                // of which this many have arrived
  unsigned char lower_ = 0x80;  // range of the next continuation byte
  unsigned char upper_ = 0xBF;
};

// Decodes UTF-16 in either byte order as the WHATWG UTF-16LE and UTF-16BE
// decoders do: a surrogate without its partner is one U+FFFD (a high
// surrogate followed by anything but a low one is replaced and that code
// unit read again), and so is whatever is left incomplete at the end, an
// odd byte or a high surrogate (both together count once). No byte order
// mark is dropped: it comes out as U+FEFF.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(bool big_endian) : big_endian_(big_endian) {}

  template <typename Sink>
  void Feed(std::string_view bytes, Sink&& sink) {
    size_t i = 0;
    if (lead_byte_ >= 0 && !bytes.empty()) {
      TakeUnit(Unit(static_cast<unsigned>(lead_byte_), bytes[0]), sink);
      lead_byte_ = -1;
      i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2) {
      TakeUnit(Unit(static_cast<unsigned char>(bytes[i]), bytes[i + 1]), sink);
    }
    if (i < bytes.size()) lead_byte_ = static_cast<unsigned char>(bytes[i]);
  }

  // Ends the input: an odd byte or a high surrogate left over is one
  // U+FFFD.
  template <typename Sink>
  void Finish(Sink&& sink) {
    if (lead_byte_ < 0 && lead_surrogate_ == 0) return;
    lead_byte_ = -1;
    lead_surrogate_ = 0;
    sink(kReplacementCharacter, true);
  }

 private:
  char32_t Unit(unsigned first, char second) const {
    const auto other = static_cast<unsigned char>(second);
    return big_endian_ ? first << 8 | other : char32_t{other} << 8 | first;
  }

  template <typename Sink>
  void TakeUnit(char32_t unit, Sink& sink) {
    if (lead_surrogate_ != 0) {
      const char32_t lead = lead_surrogate_;
      lead_surrogate_ = 0;
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        sink(0x10000 + ((lead - 0xD800) << 10) + (unit - 0xDC00), false);
        return;
      }
      sink(kReplacementCharacter, true);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      lead_surrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      sink(kReplacementCharacter, true);
    } else {
      sink(unit, false);
    }
  }

  bool big_endian_;
  int lead_byte_ = -1;           // the first byte of a code unit, or -1
  char32_t lead_surrogate_ = 0;  // a high surrogate awaiting its low one
};

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_UNICODE_DECODER_H_
