#include "pages/key_text.h"

#include <array>
#include <optional>

#include "pages/character_reference.h"
#include "wordlist/unicode_decoder.h"

namespace tangocho {

namespace {

constexpr char32_t kVoicedMark = 0x3099;      // combining dakuten
constexpr char32_t kSemiVoicedMark = 0x309A;  // combining handakuten

// U+FF61 to U+FF9F, the half-width katakana and their punctuation, as
// NFKC writes them: full-width, the sound marks combining.
constexpr std::array<char16_t, 0xFF9F - 0xFF61 + 1> kFullWidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5,
    0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4,
    0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5,
    0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,
    0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8,
    0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8,
    0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A};

// The kana a voiced kana (が, パ, ヴ...) is made of, its sound mark put in
// `mark`; any other character as it is, `mark` left as it was.
// Katakana stand 0x60 after their hiragana.
char32_t BaseKana(char32_t c, char32_t* mark) {
  const char32_t katakana = c >= 0x30A1 && c <= 0x30FE ? 0x60 : 0;
  const char32_t hiragana = c - katakana;
  char32_t base = c;
  if ((hiragana >= 0x304C && hiragana <= 0x3062 && hiragana % 2 == 0) ||
      hiragana == 0x3065 || hiragana == 0x3067 || hiragana == 0x3069 ||
      hiragana == 0x309E) {
    base = c - 1;  // が to ぢ, づ, で, ど, ゞ
  } else if (hiragana >= 0x3070 && hiragana <= 0x307D) {  // ば to ぽ
    const char32_t step = (hiragana - 0x306F) % 3;
    if (step == 2) {
      *mark = kSemiVoicedMark;
      return c - 2;
    }
    if (step == 1) base = c - 1;
  } else if (hiragana == 0x3094) {
    base = c - 0x4E;  // ゔ
  } else if (c >= 0x30F7 && c <= 0x30FA) {
    base = c - 8;  // ヷ to ヺ
  }
  if (base != c) *mark = kVoicedMark;
  return base;
}

// FNV-1a over the four bytes of `c`.
uint64_t Mix(uint64_t hash, char32_t c) {
  constexpr uint64_t kPrime = 0x100000001B3u;
  for (int shift = 0; shift < 32; shift += 8) {
    hash = (hash ^ ((c >> shift) & 0xFF)) * kPrime;
  }
  return hash;
}

// Folds each character of plain text into the hash, references read as
// their characters.
class KeyTextHasher {
 public:
  explicit KeyTextHasher(uint64_t hash) : hash_(hash) {}

  void Take(char32_t c) {
    if (in_reference_ && TakeInReference(c)) return;
    if (c == U'&') {
      in_reference_ = true;
      name_size_ = 0;
    } else {
      Fold(c);
    }
  }

  uint64_t Finish() {
    EndReference();
    return hash_;
  }

 private:
  static constexpr size_t kLongestName = 12;  // "#x10FFFF" and more

  // Takes `c` into the reference under way; false where `c` shows there
  // is none, whose characters are then text, and `c` is to be taken anew.
  bool TakeInReference(char32_t c) {
    if (c == U';') {
      if (std::optional<char32_t> referenced = Referenced()) {
        in_reference_ = false;
        Fold(*referenced);
        return true;
      }
    } else if (name_size_ < kLongestName && c < 0x80 && c != U'&') {
      name_[name_size_++] = static_cast<char>(c);
      return true;
    }
    EndReference();
    return false;
  }

  std::optional<char32_t> Referenced() const {
    const std::string_view name(name_, name_size_);
    if (name.starts_with('#')) return ReferencedCharacter(name.substr(1));
    if (name == "amp") return U'&';
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "quot") return U'"';
    return std::nullopt;
  }

  void EndReference() {
    if (!in_reference_) return;
    in_reference_ = false;
    Fold(U'&');
    for (size_t i = 0; i < name_size_; ++i) {
      Fold(static_cast<unsigned char>(name_[i]));
    }
  }

  void Fold(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) {
      c -= 0xFEE0;  // full-width ASCII
    } else if (c == 0x3000 || c == 0xA0) {
      c = U' ';
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      c = kFullWidthKana[c - 0xFF61];
    }
    char32_t mark = 0;
    hash_ = Mix(hash_, BaseKana(c, &mark));
    if (mark != 0) hash_ = Mix(hash_, mark);
  }

  uint64_t hash_;
  bool in_reference_ = false;
  char name_[kLongestName] = {};
  size_t name_size_ = 0;
};

}  // namespace

uint64_t KeyTextHash(std::string_view plain_text, uint64_t hash) {
  KeyTextHasher hasher(hash);
  Utf8Decoder decoder;
  auto take = [&hasher](char32_t c, bool) { hasher.Take(c); };
  decoder.Feed(plain_text, take);
  decoder.Finish(take);
  return hasher.Finish();
}

uint64_t KeyTextHashJoin(uint64_t hash) {
  return Mix(hash, 0x110000);  // past U+10FFFF: no character of any text
}

}  // namespace tangocho
