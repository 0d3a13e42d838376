#include "wordlist/shift_jis.h"

#include <gtest/gtest.h>

#include <string>

#include "wordlist/shift_jis_table.h"

namespace tangocho {
namespace {

std::string Encode(char32_t code_point) {
  std::string out = "[";  // something before, which must stay
  AppendShiftJis(code_point, &out);
  return out.substr(1);
}

// Expected bytes worked out from third_party/whatwg/index-jis0208.txt:
// pointer p is lead p / 188 (+0x81 below 0x1F, else +0xC1) and trail
// p % 188 (+0x40 below 0x3F, else +0x41).
TEST(ShiftJisTest, EncodesLikeBrowsersSaveForWhatTheyWouldChange) {
  const struct Case {
    char32_t code_point;
    std::string bytes;
  } cases[] = {
      // ASCII, mark-up included, is copied; '\' and '~' are themselves.
      {U'A', "A"},
      {0x00, std::string(1, '\0')},
      {0x1A, "\x1A"},
      {0x7F, "\x7F"},
      {U'<', "<"},
      {U'>', ">"},
      {U'&', "&"},
      {U'"', "\""},
      {U'\\', "\\"},
      {U'~', "~"},
      {0x80, "\x80"},
      // Kana: pointers 283, 377, 355, 364, 301.
      {0x3042, "\x82\xA0"},  // あ
      {0x30A2, "\x83\x41"},  // ア
      {0x308A, "\x82\xE8"},  // り
      {0x3093, "\x82\xF1"},  // ん
      {0x3054, "\x82\xB2"},  // ご
      // Kanji: 日 3569, 本 4007, 語 2237; rare ones 熙 7807, 龠 7801.
      {0x65E5, "\x93\xFA"},
      {0x672C, "\x96\x7B"},
      {0x8A9E, "\x8C\xEA"},
      {0x7199, "\xEA\xA4"},
      {0x9FA0, "\xEA\x9E"},
      // IBM extensions also held at pointers 8272..8835, which the encoder
      // never uses: 髙 8619/11091, 﨑 8356/10828, ⅰ 8634/10716, 鸙 8630/11102.
      {0x9AD9, "\xFB\xFC"},
      {0xFA11, "\xFA\xB1"},
      {0x2170, "\xFA\x40"},
      {0x9E19, "\xFC\x4A"},
      // NEC row 13, the first of two pointers: ① 1128, Ⅰ 1148/10726,
      // ㈱ 1201/10740; and ≒ 159/1207, ￢ 137/8644/10736.
      {0x2460, "\x87\x40"},
      {0x2160, "\x87\x54"},
      {0x3231, "\x87\x8A"},
      {0x2252, "\x81\xE0"},
      {0xFFE2, "\x81\xCA"},
      // Full-width forms: ～ 32, － 60, ＼ 31.
      {0xFF5E, "\x81\x60"},
      {0xFF0D, "\x81\x7C"},
      {0xFF3C, "\x81\x5F"},
      // Half-width katakana are single bytes.
      {0xFF61, "\xA1"},
      {0xFF71, "\xB1"},
      {0xFF9F, "\xDF"},
      // Not turned into other characters: written as references.
      {0x00A5, "&#165;"},
      {0x203E, "&#8254;"},
      {0x2212, "&#8722;"},
      // Characters Shift_JIS cannot hold.
      {0x301C, "&#12316;"},  // 〜, not in the index
      {0x00E9, "&#233;"},    // é
      {0xFF60, "&#65376;"},  // just before the half-width katakana
      {0xFFA0, "&#65440;"},  // just after them
      {0xFEFF, "&#65279;"},
      {0xFFFD, "&#65533;"},
      {0x1F600, "&#128512;"},
      {0x20BB7, "&#134071;"},  // 𠮷
      {0x10FFFF, "&#1114111;"},
      {0xD800, "&#55296;"},  // a lone surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Encode(c.code_point), c.bytes)
        << "U+" << std::hex << static_cast<unsigned>(c.code_point);
  }
}

// Every character of the index comes back from the bytes written for it:
// the encoder and the decoder read the index the same way.
// Every code point takes as many bytes of a line as it is written with.
TEST(ShiftJisTest, SizeIsWhatIsAppended) {
  for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0xFFF) {
    ASSERT_EQ(ShiftJisSize(c), Encode(c).size()) << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(ShiftJisSize(0x10FFFF), std::string("&#1114111;").size());
}

TEST(ShiftJisTest, DecodesWhatItEncodesForTheWholeIndex) {
  for (const unsigned code_point : kJis0208CodePoints) {
    if (code_point == 0) continue;
    std::string bytes;
    AppendShiftJis(code_point, &bytes);
    ASSERT_EQ(bytes.size(), 2u) << "U+" << std::hex << code_point;
    std::string decoded;
    EXPECT_TRUE(DecodeShiftJis(bytes, &decoded));
    // All of the index is in the Basic Multilingual Plane, none of it ASCII.
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    const std::string expected =
        code_point < 0x800
            ? std::string{byte(0xC0 | code_point >> 6),
                          byte(0x80 | (code_point & 0x3F))}
            : std::string{byte(0xE0 | code_point >> 12),
                          byte(0x80 | (code_point >> 6 & 0x3F)),
                          byte(0x80 | (code_point & 0x3F))};
    EXPECT_EQ(decoded, expected) << "U+" << std::hex << code_point;
  }
}

TEST(ShiftJisTest, DecodesLikeBrowsers) {
  const struct Case {
    std::string bytes;
    std::string utf8;
    bool valid;
  } cases[] = {
      {"", "", true},
      {std::string("a\0\\~\x7F", 5), std::string("a\0\\~\x7F", 5), true},
      {"\x82\xE8\x82\xF1\x82\xB2", "\xE3\x82\x8A\xE3\x82\x93\xE3\x81\x94",
       true},                                  // りんご
      {"\x80", "\xC2\x80", true},              // U+0080
      {"\xA1\xDF", "\xEF\xBD\xA1\xEF\xBE\x9F", true},  // ｡ﾟ
      {"\xFB\xFC", "\xE9\xAB\x99", true},      // 髙
      {"\xED\x95", "\xEF\xA8\x91", true},      // 﨑 by pointer 8356
      {"\xF0\x40", "\xEE\x80\x80", true},      // user-defined: U+E000
      {"\xF9\xFC", "\xEE\x9D\x97", true},      // the last one: U+E757
      // Errors, one U+FFFD each.
      {"\x81", "\xEF\xBF\xBD", false},         // a lead at the end
      {"a\xA0" "b", "a\xEF\xBF\xBD" "b", false},
      {"\xFD\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", false},
      // A lead with a trail it cannot take: an ASCII trail is read again,
      // any other is lost with the lead.
      {"\x81\x20", "\xEF\xBF\xBD ", false},
      {"\x81\x7F", "\xEF\xBF\xBD\x7F", false},
      {"\x85\x40", "\xEF\xBF\xBD@", false},    // pointer 752: no character
      {"\x81\xFD" "a", "\xEF\xBF\xBD" "a", false},
      {"\x85\x9F" "a", "\xEF\xBF\xBD" "a", false},  // pointer 846: none
      {"\xFC\xFC", "\xEF\xBF\xBD", false},     // pointer 11279: past the index
      {"\x81\x81\x40", "\xEF\xBC\x9D@", true},  // ＝ (0x81 is a trail too), @
  };
  for (const Case& c : cases) {
    std::string utf8 = "[";
    EXPECT_EQ(DecodeShiftJis(c.bytes, &utf8), c.valid)
        << testing::PrintToString(c.bytes);
    EXPECT_EQ(utf8, "[" + c.utf8) << testing::PrintToString(c.bytes);
    EXPECT_EQ(IsValidShiftJis(c.bytes), c.valid)
        << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace tangocho
