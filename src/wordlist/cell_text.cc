#include "wordlist/cell_text.h"

#include <algorithm>
#include <array>

#include "wordlist/control_characters.h"
#include "wordlist/shift_jis.h"
#include "wordlist/unicode_decoder.h"
#include "wordlist/utf8.h"

namespace tangocho {

namespace {

// The reference for a character that mark-up would take for its own, or
// nothing for any other character.
std::string_view Escaped(char32_t c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      return {};
  }
}

}  // namespace

void AppendEscapedText(std::string_view cell, bool cell_is_utf8,
                    std::string* out) {
  if (!cell_is_utf8) {
    bool after_lead = false;
    for (char c : cell) {
      const auto byte = static_cast<unsigned char>(c);
      std::string_view escaped = Escaped(byte);
      // A 0x80 that starts a character is the C1 control U+0080; a C0
      // control or DEL is never a second byte, whatever comes before it.
      if ((byte == 0x80 && !after_lead) || IsReplacedControl(byte)) {
        escaped = "&#65533;";
      }
      after_lead = !after_lead && IsShiftJisLeadByte(byte);
      if (escaped.empty()) {
        out->push_back(c);
      } else {
        out->append(escaped);
      }
    }
    return;
  }
  Utf8Decoder decoder;
  auto encode = [out](char32_t c, bool) {
    std::string_view escaped = Escaped(c);
    if (escaped.empty()) {
      AppendShiftJis(IsReplacedControl(c) ? kReplacementCharacter : c, out);
    } else {
      out->append(escaped);
    }
  };
  decoder.Feed(cell, encode);
  decoder.Finish(encode);
}

bool IsPageTextAsItStands(std::string_view cell, bool cell_is_utf8) {
  for (char c : cell) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '&' || byte == '<' || byte == '>') return false;
    if (cell_is_utf8 ? byte >= 0x80 : byte == 0x80) return false;
    if (IsReplacedControl(byte)) return false;
  }
  return true;
}

void AppendEscapedUtf8Text(std::string_view cell, bool cell_is_utf8,
                           std::string* out) {
  auto append = [out](char32_t c) {
    std::string_view escaped = Escaped(c);
    if (escaped.empty()) {
      AppendUtf8(c, out);
    } else {
      out->append(escaped);
    }
  };
  if (cell_is_utf8) {
    // Valid UTF-8 already: only its ASCII can need a change.
    for (char c : cell) {
      const auto byte = static_cast<unsigned char>(c);
      const std::string_view escaped =
          IsReplacedControl(byte) ? std::string_view("\uFFFD") : Escaped(byte);
      if (escaped.empty()) {
        out->push_back(c);
      } else {
        out->append(escaped);
      }
    }
    return;
  }
  ForEachShiftJisCharacter(cell, [&append](char32_t c, bool) {
    append(c == 0x80 || IsReplacedControl(c) ? kReplacementCharacter : c);
    return true;
  });
}

bool IsUtf8TextAsItStands(std::string_view cell, bool cell_is_utf8) {
  // The bytes that need a change, in a table: a byte each, one look.
  static constexpr auto kChanged = [] {
    std::array<std::array<bool, 256>, 2> changed{};
    for (size_t utf8 = 0; utf8 < 2; ++utf8) {
      for (char c : {'&', '<', '>'}) {
        changed[utf8][static_cast<unsigned char>(c)] = true;
      }
      for (char32_t byte = 0; byte < 0x80; ++byte) {
        if (IsReplacedControl(byte)) changed[utf8][byte] = true;
      }
      for (size_t byte = 0x80; byte < 0x100 && utf8 == 0; ++byte) {
        changed[utf8][byte] = true;
      }
    }
    return changed;
  }();
  const std::array<bool, 256>& changed = kChanged[cell_is_utf8 ? 1 : 0];
  return std::none_of(cell.begin(), cell.end(), [&changed](char c) {
    return changed[static_cast<unsigned char>(c)];
  });
}

}  // namespace tangocho
