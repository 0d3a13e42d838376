#ifndef TANGOCHO_PAGES_KEY_TEXT_H_
#define TANGOCHO_PAGES_KEY_TEXT_H_

#include <cstdint>
#include <string_view>

namespace tangocho {

// The drill's scripts keep each word's marks under the word's text in
// Unicode's NFKC form (drill_storage.js), so a word retyped in full-width
// letters or half-width kana keeps them. The program tells the scripts
// which entries their keys must tell apart, and so compares the texts as
// that form does for what a word list holds: full-width ASCII as ASCII,
// the ideographic and the no-break space as a blank, half-width katakana
// as full-width, and a kana with its sound mark as the voiced kana.
// Numeric references and &amp;, &lt;, &gt; and &quot; count as their
// characters, as the scripts read them from an attribute. (What else NFKC
// makes equal, ligatures or circled digits, counts as different here: two
// such words of one list then share their marks.)

// Where a hash starts.
inline constexpr uint64_t kKeyTextHashStart = 0xCBF29CE484222325u;

// The hash of `plain_text` (page text with its tags left out, UTF-8),
// folded as above, going on from `hash`: two texts NFKC makes equal hash
// alike. The texts of an entry's fields are joined by KeyTextHashJoin.
uint64_t KeyTextHash(std::string_view plain_text,
                     uint64_t hash = kKeyTextHashStart);

// `hash` with the mark between one field and the next: no text folds to
// it, so "ab" and "a", "b" differ.
uint64_t KeyTextHashJoin(uint64_t hash);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_KEY_TEXT_H_
