/*
 * Checks the UTF-8 splitter by running lists through it and comparing the lines it hands out with
 * spelled-out texts. The table test also converts each list to Shift_JIS, cuts that with
 * LineSplitter, and requires the same sequence of line and piece numbers from both readings. It
 * then pushes the same bytes again in small blocks, which must change nothing. A second test
 * covers what the table does not look at: the text before a NUL, the line number and the Ctrl-Z
 * flag.
 */
#include "wordlist/utf8_line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wordlist/line_splitter.h"
#include "wordlist/shift_jis_converter.h"

namespace tangocho {
namespace {

using Source = Utf8LineSplitter::Source;

// A copy of one line handed out. It owns its bytes because the splitter fills one Utf8Line again
// and again, so a reference kept past the callback would show a later line.
struct Piece {
  std::string bytes;
  uint32_t physical_line;
  uint32_t piece;
  // Compares the numbers as well as the bytes, so a block size that changes only the numbering
  // still fails.
  bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Piece's namespace.
void PrintTo(const Piece& piece, std::ostream* out) {
  *out << testing::PrintToString(piece.bytes) << " line "
       << piece.physical_line << " piece " << piece.piece;
}

// The lines of `bytes`, pushed into a splitter `chunk` bytes at a time.
std::vector<Piece> Split(Source source, std::string_view bytes,
                         size_t chunk) {
  Utf8LineSplitter splitter(source);
  std::vector<Piece> lines;
  auto keep = [&lines](const Utf8Line& line) {
    // Takes `size` bytes, not `text_size`, so a NUL and what follows it are compared too.
    lines.push_back(
        {std::string(line.bytes, line.size), line.physical_line, line.piece});
  };
  // The last block may be shorter, as substr stops at the end. `chunk` must not be 0 unless
  // `bytes` is empty, or the loop would never advance.
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    splitter.Feed(bytes.substr(at, chunk), keep);
  }
  // Hands out a last line without LF, and settles a CR or lead byte still waiting for its next
  // byte.
  splitter.Finish(keep);
  return lines;
}

// Where the classic reading cuts the same list: the line and piece of
// each of its lines.
std::vector<std::pair<uint32_t, uint32_t>> ClassicCuts(Source source,
                                                       std::string_view bytes) {
  ShiftJisConverter converter(source == Source::kShiftJis
                                  ? ListEncoding::kShiftJis
                                  : ListEncoding::kUtf8);
  std::string classic;
  converter.Feed(bytes, &classic);
  // Must come before the split, so that what the converter still holds at the end is part of the
  // classic text.
  converter.Finish(&classic);
  LineSplitter splitter;
  std::vector<std::pair<uint32_t, uint32_t>> cuts;
  auto keep = [&cuts](const Line& line) {
    cuts.emplace_back(line.physical_line, line.piece);
  };
  splitter.Feed(classic, keep);
  splitter.Finish(keep);
  return cuts;
}

// Repeats a whole string, since std::string's own fill repeats a single char and "ｱ" is three
// bytes in UTF-8.
std::string Times(size_t count, std::string_view text) {
  std::string repeated;
  for (size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

TEST(Utf8LineSplitterTest, CutsWhereTheClassicReadingCutsAndDecodes) {
  const struct Case {
    const char* name;
    Source source;
    std::string bytes;
    // The pieces expected, in order. In PartedReference, 250 bytes and the six of "&#233;" make
    // 256, one past the cut, so é moves to the second piece and counts one byte there: 1 + 251 +
    // the LF is 253, which fits.
    std::vector<std::string> lines;
  } kCases[] = {
      {"LineEnds", Source::kUtf8, "a\r\nb\rc\n\nd", {"a\n", "b\rc\n", "\n", "d"}},
      {"CrAtTheEnd", Source::kUtf8, "a\r", {"a\r"}},
      {"CtrlZEnds", Source::kUtf8, "a\nb\r\x1A" "c\n", {"a\n", "b\r"}},
      {"NulStays", Source::kUtf8, std::string("1/a\0b\n", 6),
       {std::string("1/a\0b\n", 6)}},
      {"Utf8AsItStands", Source::kUtf8, "1/caf\xC3\xA9/\xE3\x80\x9C\n",
       {"1/caf\xC3\xA9/\xE3\x80\x9C\n"}},
      {"ShiftJisDecoded", Source::kShiftJis, "1/\x82\xA0\xB1/\x81\x60\r\n",
       {"1/あｱ/～\n"}},
      // Bytes that are no Shift_JIS, the C1 control 0x80 among them.
      {"ShiftJisMalformed", Source::kShiftJis, "\x80 \xFF \x82" "A \x82\xFF \x82",
       {"\uFFFD \uFFFD \uFFFDA \uFFFD \uFFFD"}},
      {"ShiftJisLeadBeforeLineEnd", Source::kShiftJis, "\x82\r\n\x82\x1A",
       {"\uFFFD\n", "\uFFFD"}},
      // 255 bytes of the classic text a piece; LF alone after a full one.
      {"FullPieces", Source::kUtf8, std::string(255, 'x') + "\n",
       {std::string(255, 'x'), "\n"}},
      {"KanaTakeOneByteEach", Source::kShiftJis,
       std::string(256, '\xB1'), {Times(255, "ｱ"), "ｱ"}},
      {"CharacterEndingThePiece", Source::kShiftJis,
       std::string(253, 'x') + "\x82\xA0" "b\n",
       {std::string(253, 'x') + "あ", "b\n"}},
      // A character the classic cut parts goes whole into the next piece,
      // which ends where the classic one does.
      {"ShiftJisPartedCharacter", Source::kShiftJis,
       std::string(254, 'x') + "\x82\xA0" + std::string(254, 'y') + "\n",
       {std::string(254, 'x'), "あ" + std::string(254, 'y'), "\n"}},
      {"Utf8PartedCharacter", Source::kUtf8,
       std::string(254, 'x') + "あ" + std::string(254, 'y') + "\n",
       {std::string(254, 'x'), "あ" + std::string(254, 'y'), "\n"}},
      // é is "&#233;" in the classic text, six bytes; 😀 "&#128512;".
      {"PartedReference", Source::kUtf8,
       std::string(250, 'x') + "\xC3\xA9" + std::string(251, 'y') + "\n",
       {std::string(250, 'x'), "\xC3\xA9" + std::string(251, 'y') + "\n"}},
      {"PartedEmoji", Source::kUtf8,
       std::string(250, 'x') + "\xF0\x9F\x98\x80",
       {std::string(250, 'x'), "\xF0\x9F\x98\x80"}},
      // The most a line holds: a carried emoji, one byte of it in the
      // line, and 254 half-width katakana of three bytes each.
      {"FullestLine", Source::kUtf8,
       std::string(247, 'x') + "\xF0\x9F\x98\x80" + Times(255, "ｱ"),
       {std::string(247, 'x'), "\xF0\x9F\x98\x80" + Times(254, "ｱ"), "ｱ"}},
      {"PartedControl", Source::kShiftJis, std::string(250, 'x') + "\x80",
       {std::string(250, 'x'), "\uFFFD"}},
      {"LeadAtTheEnd", Source::kShiftJis, std::string(254, 'x') + "\x82",
       {std::string(254, 'x') + "\uFFFD"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<Piece> whole = Split(c.source, c.bytes, c.bytes.size());
    std::vector<std::string> texts;
    std::vector<std::pair<uint32_t, uint32_t>> cuts;
    for (const Piece& piece : whole) {
      texts.push_back(piece.bytes);
      cuts.emplace_back(piece.physical_line, piece.piece);
    }
    EXPECT_EQ(texts, c.lines);
    EXPECT_EQ(cuts, ClassicCuts(c.source, c.bytes));
    // Blocks of one byte part every CR LF and every multi-byte character, so each must be
    // completed across calls to Feed.
    for (size_t chunk : {1, 2, 7}) {
      EXPECT_EQ(Split(c.source, c.bytes, chunk), whole) << "chunk " << chunk;
    }
  }
}

TEST(Utf8LineSplitterTest, TextStopsAtANul) {
  Utf8LineSplitter splitter(Source::kShiftJis);
  std::vector<std::string> texts;
  auto keep = [&texts](const Utf8Line& line) {
    texts.emplace_back(line.text());
  };
  // The length is given because a view made from the literal alone would end at the NUL, after
  // four bytes.
  splitter.Feed(std::string_view("1/\x82\xA0\0/b\n2/c", 11), keep);
  splitter.Finish(keep);
  EXPECT_EQ(texts, (std::vector<std::string>{"1/あ", "2/c"}));
  EXPECT_FALSE(splitter.ended_at_ctrl_z());
  // One LF was read, so the count stays at 2 even after Finish has handed out "2/c".
  EXPECT_EQ(splitter.line_number(), 2u);
}

}  // namespace
}  // namespace tangocho
