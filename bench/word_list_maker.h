#ifndef TANGOCHO_BENCH_WORD_LIST_MAKER_H_
#define TANGOCHO_BENCH_WORD_LIST_MAKER_H_

#include <cstddef>
#include <string>
#include <vector>

namespace tangocho_bench {

// Word lists of any length with the flavour of the bundled example: the
// example's entries (an English word, its Shift_JIS answer and label)
// repeated as often as needed, numbered 1, 2, 3, ... with CR LF line ends.

struct ExampleEntry {
  std::string word;
  std::string answer;
  std::string label;
};

// The entries of a "number/word/answer/label" list with CR LF or LF line
// ends. Throws std::runtime_error when the file cannot be read or holds
// no entry with all four fields.
std::vector<ExampleEntry> ReadExampleEntries(const std::string& path);

// Line `n` (1 and up) of the list, CR LF included: "n/word/answer/label"
// with the fields of entry (n - 1) % size of `examples`. With `line_bytes`
// 0 the fields stand as they are; otherwise the word and the answer are
// repeated or cut (at character boundaries) so that the line is exactly
// `line_bytes` long. Throws std::invalid_argument when `line_bytes` leaves
// no room for a word of one byte and an answer of one character.
std::string WordListLine(const std::vector<ExampleEntry>& examples, size_t n,
                         size_t line_bytes = 0);

// Lines 1 to `lines`, as WordListLine makes them.
std::string MakeWordList(const std::vector<ExampleEntry>& examples,
                         size_t lines, size_t line_bytes = 0);

// The list MakeWordList(examples, lines) makes with every answer changed
// in its bytes and its length, and nothing else: the answers of odd lines
// get their first character once more at the end, those of even lines
// lose their last character (one of a single character becomes "-").
// So every answer page of the two lists differs, half of them longer and
// half shorter either way, while the question pages stay the same. An
// answer of one single-byte character would not change length; the
// example list has none.
std::string MakeChangedWordList(const std::vector<ExampleEntry>& examples,
                                size_t lines);

// The entries turned round, for a list of Japanese words: each answer
// becomes the word and each word the answer.
std::vector<ExampleEntry> TurnedRound(std::vector<ExampleEntry> examples);

// Rows 1 to `lines` of a CSV list, "n,word,answer,label" with CR LF, with
// the fields of entry (n - 1) % size of `examples` as they stand. Throws
// std::invalid_argument when a field holds a comma, a quote or a line end,
// which would need quotes.
std::string MakeCsvWordList(const std::vector<ExampleEntry>& examples,
                            size_t lines);

}  // namespace tangocho_bench

#endif  // TANGOCHO_BENCH_WORD_LIST_MAKER_H_
