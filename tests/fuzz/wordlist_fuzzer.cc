// Fuzz target: arbitrary bytes as a word list, through the line reader,
// the field splitter, the number conversion and every page renderer; the
// encoding detector and the converters from UTF-8 and UTF-16; the CSV and
// TSV row reader and the entries it makes. The properties that must hold
// for any list are checked on the way: above all, that nothing depends on
// how the list's bytes arrive. Built for libFuzzer with clang;
// replay_main.cc replays a corpus through it on any compiler.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/page_text.h"
#include "pages/question_page.h"
#include "pages/text_constants.h"
#include "navigation/next_link.h"
#include "support/byte_sources.h"
#include "wordlist/byte_source.h"
#include "wordlist/delimited_rows.h"
#include "wordlist/entry_number.h"
#include "wordlist/entry_reader.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_splitter.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_format.h"
#include "wordlist/list_passes.h"
#include "wordlist/shift_jis.h"
#include "wordlist/shift_jis_converter.h"
#include "wordlist/utf8.h"

namespace {

using namespace tangocho;
using tangocho_test::ChunkedSource;

#define CHECK(condition)                                             \
  do {                                                               \
    if (!(condition)) {                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__,    \
                   __LINE__, #condition);                            \
      std::abort();                                                  \
    }                                                                \
  } while (false)

// The lines of `bytes` pushed into a splitter `chunk` bytes at a time.
std::vector<std::string> ReadLines(std::string_view bytes, size_t chunk) {
  LineSplitter splitter;
  std::vector<std::string> lines;
  auto keep = [&lines](const Line& line) {
    CHECK(line.size > 0 && line.size <= Line::kMaxBytes);
    CHECK(line.bytes[line.size] == '\0');
    CHECK(line.text_size <= line.size);
    lines.emplace_back(line.bytes, line.size);
  };
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    splitter.Feed(bytes.substr(at, chunk), keep);
  }
  splitter.Finish(keep);
  return lines;
}

// The bytes a text-mode reader must deliver, worked out the plain way:
// everything before the first Ctrl-Z, with each CR LF as LF.
std::string TextModeBytes(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size() && bytes[i] != '\x1A'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      continue;
    }
    text.push_back(bytes[i]);
  }
  return text;
}

void CheckLines(std::string_view bytes) {
  std::vector<std::string> lines = ReadLines(bytes, bytes.size() + 1);
  CHECK(ReadLines(bytes, 1 + bytes.size() % 13) == lines);

  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // A line ends at its LF, at 255 bytes, or at the end of the list.
    size_t lf = line.find('\n');
    CHECK(lf == std::string::npos || lf == line.size() - 1);
    CHECK(lf != std::string::npos || line.size() == Line::kMaxBytes ||
          i + 1 == lines.size());
    joined += line;
  }
  CHECK(joined == TextModeBytes(bytes));
}

// The entry number as strtoll reads the same text, where it fits in 32 bits.
void CheckNumber(std::optional<std::string_view> field, int32_t number) {
  if (!field) {
    CHECK(number == 0);
    return;
  }
  std::string text(*field);
  errno = 0;
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == 0 && value >= INT32_MIN && value <= INT32_MAX) {
    CHECK(number == value);
  }
}

// Every LF of a page goes out as CR LF, and the page is whole.
void CheckPage(const std::string& page) {
  for (size_t lf = page.find('\n'); lf != std::string::npos;
       lf = page.find('\n', lf + 1)) {
    CHECK(lf > 0 && page[lf - 1] == '\r');
  }
  CHECK(page.starts_with("<html>\r\n"));
  CHECK(page.ends_with("</html>\r\n"));
}

std::string Shown(std::optional<std::string_view> field) {
  std::string text;
  AppendField(field, &text);
  return text;
}

void CheckPageName(const char* format, char kind, int32_t number) {
  PageName name = MakePageName(format, number);
  CHECK(std::memchr(name.data(), '\0', name.size()) != nullptr);
  CHECK(std::string(name.data()) ==
        "word-" + EntryNumberText(number) + kind + ".html");
}

// Rendering is the slow part of a run and its paths are few: the pages of
// the first entries and the last, and the index of the first numbers, are
// enough for any input, and keep the search fast.
constexpr size_t kPagesPerInput = 2;
constexpr size_t kIndexCellsPerInput = 12;

// Renders and checks the pages of each entry the page pass hands out.
class PageChecker : public EntrySink {
 public:
  explicit PageChecker(const NumberList& checked) : checked_(checked) {}

  void OnEntry(const ListEntry& list_entry) override {
    const WordEntry& entry = list_entry.fields;
    size_t k = numbers.size();
    numbers.push_back(entry.number);
    CHECK(k < checked_.size() && entry.number == checked_[k]);
    CHECK(list_entry.slash_line != nullptr);
    CheckNumber(FirstField(list_entry.slash_line->text()), entry.number);
    if (k >= kPagesPerInput && k + 1 != checked_.size()) return;
    CheckPageName(kQuestionPageFormat, 'q', entry.number);
    CheckPageName(kAnswerPageFormat, 'a', entry.number);

    page_.clear();
    RenderQuestionPage(entry, &page_);
    CheckPage(page_);
    CHECK(page_.find("<p class=\"bigword\">" + Shown(entry.word) + "</p>") !=
          std::string::npos);
    CHECK(page_.find("<p align=\"right\">" + Shown(entry.label) + "</p>") !=
          std::string::npos);

    // NEXT leads to the following line's number, unless this entry has
    // the last line's number.
    std::optional<int32_t> next = NextEntryNumber(entry.number, k, checked_);
    bool linked = k + 1 < checked_.size() && entry.number != checked_.back();
    CHECK(next.has_value() == linked);
    CHECK(!linked || *next == checked_[k + 1]);
    page_.clear();
    RenderAnswerPage(entry, next, &page_);
    CheckPage(page_);
    CHECK(page_.find("<p>" + Shown(entry.answer) + "</p>") !=
          std::string::npos);
    CHECK(page_.find(next ? "<p><a href=\"word-" + EntryNumberText(*next) +
                                "q.html\">NEXT</a>"
                          : std::string("<p>NEXT | ")) != std::string::npos);
  }

  NumberList numbers;

 private:
  const NumberList& checked_;
  std::string page_;
};

void CheckPages(std::string_view bytes) {
  MemorySource check_source(bytes);
  ListNumbers checked = NumberPass(check_source, {}, {});
  CHECK(checked.read_whole);

  MemorySource page_source(bytes);
  EntryReader reader(checked.encoding, {});
  PageChecker pages(checked.numbers);
  CHECK(ReadWholeList(page_source, reader, pages));
  NumberList page_numbers = pages.numbers;
  CHECK(page_numbers == checked.numbers);
  if (page_numbers.size() > kIndexCellsPerInput) {
    page_numbers.resize(kIndexCellsPerInput);
  }

  // The index written a block of cells at a time is the index written whole.
  std::string whole;
  RenderIndexHead({}, &whole);
  RenderIndexCells(page_numbers, 0, page_numbers.size(), &whole);
  RenderIndexTail(&whole);
  CheckPage(whole);
  std::string blocks;
  RenderIndexHead({}, &blocks);
  size_t block = 1 + bytes.size() % 7;
  for (size_t first = 0; first < page_numbers.size(); first += block) {
    RenderIndexCells(page_numbers, first, first + block, &blocks);
  }
  RenderIndexTail(&blocks);
  CHECK(blocks == whole);
}


// ---------------------------------------------------------------------
// Encodings: the detector and the converters.

// True when `bytes` are well-formed UTF-8, by the table of well-formed
// byte sequences in the Unicode Standard (no overlong forms, surrogates
// or values past U+10FFFF, no sequence left incomplete).
bool IsWellFormedUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      size = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      size = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      size = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + size > bytes.size()) return false;
    for (size_t k = 1; k < size; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) {
        return false;
      }
    }
    i += size;
  }
  return true;
}

// The bytes of a list up to its first 0x1A, which ends it.
std::string_view BeforeCtrlZ(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\x1A'));
}

// Text that Shift_JIS and UTF-8 would not read alike: a byte of 0x80 up.
bool HasHighByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80;
  });
}

// The encoding a list without a named one is read in, worked out the
// plain way: a byte order mark, else UTF-8 when the bytes before any
// 0x1A are well-formed UTF-8 with a byte of 0x80 or more, else the bytes
// as they stand.
ListEncoding ExpectedEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return ListEncoding::kUtf16Le;
  if (bytes.starts_with("\xFE\xFF")) return ListEncoding::kUtf16Be;
  if (bytes.starts_with("\xEF\xBB\xBF")) return ListEncoding::kUtf8;
  std::string_view text = BeforeCtrlZ(bytes);
  return HasHighByte(text) && IsWellFormedUtf8(text) ? ListEncoding::kUtf8
                                                     : ListEncoding::kShiftJis;
}

// The detector's verdict on `bytes` fed `chunk` bytes at a time. Once
// UTF-8 is ruled out it stays so, and the verdict is then no.
bool DetectUtf8(std::string_view bytes, size_t chunk) {
  Utf8Detector detector;
  bool ruled_out = false;
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    detector.Feed(bytes.substr(at, chunk));
    CHECK(detector.ruled_out() || !ruled_out);
    ruled_out = detector.ruled_out();
  }
  const bool utf8 = detector.Finish();
  CHECK(!(utf8 && ruled_out));
  return utf8;
}

// What a byte order mark sniffer makes of the list's first bytes as they
// arrive one at a time: the same as of the whole list.
void CheckMarkSniff(std::string_view bytes) {
  const MarkSniff whole = SniffByteOrderMark(bytes, true);
  CHECK(!whole.need_more_bytes);
  for (size_t n = 0;; ++n) {
    const MarkSniff sniff =
        SniffByteOrderMark(bytes.substr(0, n), n >= bytes.size());
    if (sniff.need_more_bytes) {
      CHECK(n < bytes.size());
      continue;
    }
    CHECK(sniff.mark.has_value() == whole.mark.has_value());
    if (whole.mark) {
      CHECK(sniff.mark->encoding == whole.mark->encoding);
      CHECK(sniff.mark->size == whole.mark->size);
    }
    return;
  }
}

// A whole list through a converter, fed `chunk` bytes at a time.
template <typename Converter>
std::pair<std::string, std::vector<uint32_t>> Convert(
    std::string_view bytes, ListEncoding from, size_t chunk) {
  Converter converter(from);
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    converter.Feed(bytes.substr(at, chunk), &out);
  }
  converter.Finish(&out);
  return {out, converter.malformed_lines()};
}

// Well-formed UTF-8 with every C1 control (C2 80 to C2 9F) as U+FFFD.
std::string WithoutC1Controls(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto next = i + 1 < utf8.size()
                          ? static_cast<unsigned char>(utf8[i + 1])
                          : 0u;
    if (utf8[i] == '\xC2' && next >= 0x80 && next <= 0x9F) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

// Shift_JIS bytes with every 0x80 that no lead byte takes as its trail
// written "&#65533;".
std::string WithoutByteX80(std::string_view bytes) {
  std::string out;
  bool trail = false;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x80 && !trail) {
      out += "&#65533;";
    } else {
      out += c;
    }
    trail = !trail && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
  }
  return out;
}

// The list converted a few bytes at a time is the list converted whole.
template <typename Converter>
std::string CheckConversion(std::string_view bytes, ListEncoding from) {
  const auto whole = Convert<Converter>(bytes, from, bytes.size() + 1);
  CHECK((Convert<Converter>(bytes, from, 1) == whole));
  CHECK((Convert<Converter>(bytes, from, 1 + bytes.size() % 7) == whole));
  const std::vector<uint32_t>& lines = whole.second;
  CHECK(std::adjacent_find(lines.begin(), lines.end(),
                           std::greater_equal<>()) == lines.end());
  CHECK(lines.empty() || lines.front() >= 1);
  return whole.first;
}

// The numbers and the encoding of the number pass do not depend on how
// the list arrives.
ListNumbers CheckCheckPass(std::string_view bytes, const ListFormat& format,
                           FieldText text = FieldText::kShiftJis) {
  MemorySource memory(bytes);
  ListNumbers checked = NumberPass(memory, {}, format, text);
  CHECK(checked.read_whole);
  ChunkedSource chunked(bytes, 1 + bytes.size() % 11);
  ListNumbers in_chunks = NumberPass(chunked, {}, format, text);
  CHECK(in_chunks.read_whole);
  CHECK(in_chunks.encoding == checked.encoding);
  CHECK(in_chunks.numbers == checked.numbers);
  CHECK(chunked.reads_after_end() == 0);
  return checked;
}

void CheckEncodings(std::string_view bytes) {
  CheckMarkSniff(bytes);

  const bool utf8 = DetectUtf8(bytes, bytes.size() + 1);
  CHECK(DetectUtf8(bytes, 1) == utf8);
  CHECK(DetectUtf8(bytes, 1 + bytes.size() % 5) == utf8);
  const std::string_view text = BeforeCtrlZ(bytes);
  CHECK(utf8 == (HasHighByte(text) && IsWellFormedUtf8(text)));

  CHECK(CheckCheckPass(bytes, {}).encoding == ExpectedEncoding(bytes));

  for (ListEncoding from : {ListEncoding::kUtf8, ListEncoding::kUtf16Le,
                            ListEncoding::kUtf16Be}) {
    CheckConversion<ShiftJisConverter>(bytes, from);
    const std::string as_utf8 = CheckConversion<Utf8Converter>(bytes, from);
    CHECK(IsWellFormedUtf8(as_utf8));
  }
  // Well-formed UTF-8 comes out as it went in, less a mark at its start,
  // but for C1 controls (C2 80 to C2 9F), which become U+FFFD.
  if (IsWellFormedUtf8(bytes)) {
    std::string_view rest = bytes;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    CHECK(CheckConversion<Utf8Converter>(bytes, ListEncoding::kUtf8) ==
          WithoutC1Controls(rest));
  }
  // A Shift_JIS list's bytes stand as they are, but for a 0x80 that
  // starts a character, which the pages' text holds as "&#65533;".
  CHECK(CheckConversion<ShiftJisConverter>(bytes, ListEncoding::kShiftJis) ==
        WithoutByteX80(bytes));
  CHECK(CheckConversion<Utf8Converter>(bytes, ListEncoding::kShiftJis) ==
        bytes);
}

// ---------------------------------------------------------------------
// The modern pages' reading: every field UTF-8, decoded once from the
// list, and the same entries as the classic reading.

// An entry as a pass hands it out, with the piece of its line (0 for a
// line's first, and for every entry of CSV and TSV).
struct Read {
  int32_t number;
  std::optional<std::string> word, answer, label;
  uint32_t piece;
  bool operator==(const Read&) const = default;
};

std::optional<std::string> Kept(std::optional<std::string_view> field) {
  if (!field) return std::nullopt;
  return std::string(*field);
}

class ReadLog : public EntrySink {
 public:
  void OnEntry(const ListEntry& entry) override {
    const WordEntry& fields = entry.fields;
    entries.push_back({fields.number, Kept(fields.word), Kept(fields.answer),
                       Kept(fields.label),
                       entry.slash_line ? entry.slash_line->piece : 0});
  }
  std::vector<Read> entries;
};

std::vector<Read> ReadEntries(std::string_view bytes, ListEncoding encoding,
                              const ListFormat& format, FieldText text,
                              size_t chunk) {
  ChunkedSource source(bytes, chunk);
  EntryReader reader(encoding, format, text);
  ReadLog log;
  CHECK(ReadWholeList(source, reader, log));
  return log.entries;
}

// The code points of Shift_JIS `bytes` as browsers decode them, or none
// where they do not decode to text that takes, once encoded for the
// classic pages, as many bytes as it took in the list (what is no
// Shift_JIS, the C1 control 0x80, U+2212 and the user-defined area).
std::optional<std::string> SameWidthUtf8(std::string_view bytes) {
  std::string utf8;
  bool same = true;
  ForEachShiftJisCharacter(bytes, [&](char32_t c, bool error) {
    same = !error && c != 0x80 && c != 0x2212 && !(c >= 0xE000 && c <= 0xF8FF);
    if (same) AppendUtf8(c, &utf8);
    return same;
  });
  if (!same) return std::nullopt;
  return utf8;
}

void CheckModernReading(std::string_view bytes, const ListFormat& format) {
  const ListNumbers classic = CheckCheckPass(bytes, format);
  const ListNumbers modern = CheckCheckPass(bytes, format, FieldText::kUtf8);
  CHECK(modern.encoding == classic.encoding);
  const std::vector<Read> shift_jis = ReadEntries(
      bytes, classic.encoding, format, FieldText::kShiftJis, bytes.size() + 1);
  const std::vector<Read> utf8 = ReadEntries(
      bytes, classic.encoding, format, FieldText::kUtf8, 1 + bytes.size() % 5);
  CHECK(utf8 == ReadEntries(bytes, classic.encoding, format, FieldText::kUtf8,
                            bytes.size() + 1));
  // The same entries, in number as in their numbers but where a cut parts
  // what the classic text holds of a character.
  CHECK(utf8.size() == shift_jis.size());
  CHECK(utf8.size() == modern.numbers.size());
  for (size_t k = 0; k < utf8.size(); ++k) {
    CHECK(utf8[k].number == modern.numbers[k]);
    if (shift_jis[k].piece == 0) CHECK(utf8[k].number == shift_jis[k].number);
    for (const auto* field : {&utf8[k].word, &utf8[k].answer, &utf8[k].label}) {
      CHECK(!*field || IsWellFormedUtf8(**field));
    }
  }
  // A Shift_JIS list reads as the same list in UTF-8 wherever each
  // character takes as many bytes in both classic texts.
  if (classic.encoding != ListEncoding::kShiftJis) return;
  if (const std::optional<std::string> same = SameWidthUtf8(bytes)) {
    CHECK(utf8 == ReadEntries(*same, ListEncoding::kUtf8, format,
                              FieldText::kUtf8, bytes.size() + 1));
  }
}

// ---------------------------------------------------------------------
// CSV and TSV: the row reader and the entries it makes.

struct Row {
  std::vector<std::string> cells;
  uint32_t line = 0;
  uint32_t row = 0;
  bool quote_unclosed = false;
  uint32_t quote_line = 0;
  bool operator==(const Row&) const = default;
};

struct Rows {
  std::vector<Row> rows;
  bool ctrl_z = false;
  bool operator==(const Rows&) const = default;
};

Rows ReadRows(std::string_view bytes, char separator, size_t max_cells,
              size_t chunk) {
  DelimitedRowReader reader(separator, max_cells);
  Rows rows;
  auto keep = [&rows, max_cells](const DelimitedRow& row) {
    CHECK(row.cells.size() <= max_cells);
    CHECK(row.quote_unclosed == (row.quote_line != 0));
    CHECK(!row.quote_unclosed || row.quote_line >= row.line);
    rows.rows.push_back({{row.cells.begin(), row.cells.end()},
                         row.line, row.row, row.quote_unclosed,
                         row.quote_line});
  };
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    reader.Feed(bytes.substr(at, chunk), keep);
  }
  reader.Finish(keep);
  reader.Finish(keep);  // a second end delivers nothing more
  rows.ctrl_z = reader.ended_at_ctrl_z();
  return rows;
}

// The rows of a list without quotes, worked out the plain way: the text
// before any 0x1A cut at each CR LF, LF or lone CR, and each line at each
// separator; the rows whose cells are all empty are skipped but counted.
std::vector<Row> RowsWithoutQuotes(std::string_view bytes, char separator,
                                   size_t max_cells) {
  std::string_view text = BeforeCtrlZ(bytes);
  std::vector<Row> rows;
  uint32_t number = 0;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    size_t line_end = end == std::string_view::npos ? 0 : 1;
    if (text.substr(line.size()).starts_with("\r\n")) line_end = 2;
    text.remove_prefix(line.size() + line_end);
    ++number;
    Row row{{}, number, number, false, 0};
    // A row with text anywhere is delivered, past the kept cells too.
    const bool empty = line.find_first_not_of(separator) == std::string_view::npos;
    for (size_t from = 0; row.cells.size() < max_cells;) {
      size_t at = line.find(separator, from);
      row.cells.emplace_back(line.substr(from, at - from));
      if (at == std::string_view::npos) break;
      from = at + 1;
    }
    if (!empty) rows.push_back(row);
  }
  return rows;
}

void CheckRows(std::string_view bytes, char separator, size_t max_cells) {
  const Rows whole = ReadRows(bytes, separator, max_cells, bytes.size() + 1);
  CHECK(ReadRows(bytes, separator, max_cells, 1) == whole);
  CHECK(ReadRows(bytes, separator, max_cells, 1 + bytes.size() % 13) == whole);
  CHECK(whole.ctrl_z == (bytes.find('\x1A') != std::string_view::npos));
  for (size_t k = 0; k < whole.rows.size(); ++k) {
    const Row& row = whole.rows[k];
    CHECK(row.row >= 1 && row.line >= 1);
    if (k > 0) {
      CHECK(row.line >= whole.rows[k - 1].line);
      CHECK(row.row > whole.rows[k - 1].row);
    }
    // A quote never closed takes the rest of the list: only the last row.
    CHECK(!row.quote_unclosed || k + 1 == whole.rows.size());
  }
  if (BeforeCtrlZ(bytes).find('"') == std::string_view::npos) {
    CHECK(whole.rows == RowsWithoutQuotes(bytes, separator, max_cells));
  }
}

// A cell shown on a page: text, so no '<' or '>' of its own, and every
// '&' starts a reference ("&amp;", "&lt;", "&gt;" or "&#" digits ";").
void CheckCellText(std::optional<std::string_view> field) {
  CHECK(field.has_value());
  std::string_view text = *field;
  CHECK(text.find_first_of("<>") == std::string_view::npos);
  for (size_t amp = text.find('&'); amp != std::string_view::npos;
       amp = text.find('&', amp + 1)) {
    std::string_view rest = text.substr(amp);
    if (rest.starts_with("&amp;") || rest.starts_with("&lt;") ||
        rest.starts_with("&gt;")) {
      continue;
    }
    CHECK(rest.starts_with("&#"));
    size_t digits = 2;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
      ++digits;
    }
    CHECK(digits > 2 && digits < rest.size() && rest[digits] == ';');
  }
}

struct Cells {
  int32_t number;
  std::string word, answer, label;
  bool operator==(const Cells&) const = default;
};

// Keeps the entries of a CSV or TSV list, checking each on the way.
class CellLog : public EntrySink {
 public:
  void OnEntry(const ListEntry& entry) override {
    CHECK(entry.slash_line == nullptr);
    CHECK(entries.empty() || entry.line >= last_line_);
    last_line_ = entry.line;
    const WordEntry& fields = entry.fields;
    CheckCellText(fields.word);
    CheckCellText(fields.answer);
    CheckCellText(fields.label);
    entries.push_back({fields.number, std::string(*fields.word),
                       std::string(*fields.answer),
                       std::string(*fields.label)});
  }
  std::vector<Cells> entries;

 private:
  uint32_t last_line_ = 0;
};

// The page pass over the list in the number pass's encoding, a few bytes
// at a time.
std::vector<Cells> ReadCells(std::string_view bytes, ListEncoding encoding,
                             const ListFormat& format) {
  ChunkedSource source(bytes, 1 + bytes.size() % 9);
  EntryReader reader(encoding, format);
  CellLog log;
  CHECK(ReadWholeList(source, reader, log));
  return log.entries;
}

void CheckCells(std::string_view bytes, ListSyntax syntax) {
  const char separator = syntax == ListSyntax::kCsv ? ',' : '\t';
  std::vector<Cells> plain;
  for (bool auto_number : {false, true}) {
    for (bool header : {false, true}) {
      const ListFormat format{
          .syntax = syntax, .auto_number = auto_number, .header = header};
      const ListNumbers checked = CheckCheckPass(bytes, format);
      CHECK(checked.encoding == ExpectedEncoding(bytes));
      const std::vector<Cells> entries =
          ReadCells(bytes, checked.encoding, format);
      CHECK(entries.size() == checked.numbers.size());
      for (size_t k = 0; k < entries.size(); ++k) {
        CHECK(entries[k].number == checked.numbers[k]);
        if (auto_number) {
          CHECK(entries[k].number == static_cast<int32_t>(k + 1));
        }
      }
      // The rows the reader delivers with text in their kept cells (a
      // row with text only past them makes no entry), less a header, are
      // the entries.
      if (checked.encoding == ListEncoding::kShiftJis) {
        const std::vector<Row> delivered =
            ReadRows(bytes, separator, auto_number ? 3 : 4, bytes.size() + 1)
                .rows;
        const auto rows = static_cast<size_t>(
            std::count_if(delivered.begin(), delivered.end(), [](const Row& r) {
              return r.quote_unclosed ||
                     std::any_of(r.cells.begin(), r.cells.end(),
                                 [](const std::string& c) { return !c.empty(); });
            }));
        CHECK(entries.size() == (header && rows > 0 ? rows - 1 : rows));
      }
      // A header takes the first entry away and changes no other.
      if (auto_number) continue;
      if (!header) {
        plain = entries;
      } else {
        CHECK(entries.size() + (plain.empty() ? 0 : 1) == plain.size());
        CHECK(std::equal(entries.begin(), entries.end(),
                         plain.begin() + (plain.empty() ? 0 : 1)));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLines(bytes);
  CheckPages(bytes);
  CheckEncodings(bytes);
  for (char separator : {',', '\t'}) {
    CheckRows(bytes, separator, DelimitedRowReader::kAllCells);
    CheckRows(bytes, separator, 3);
  }
  CheckCells(bytes, ListSyntax::kCsv);
  CheckCells(bytes, ListSyntax::kTsv);
  CheckModernReading(bytes, {});
  CheckModernReading(bytes, {.syntax = ListSyntax::kCsv, .header = true});
  return 0;
}
