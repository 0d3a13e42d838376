// Fuzz target: arbitrary bytes as a word list, through the line reader,
// the field splitter, the number conversion and every page renderer, with
// the properties that must hold for any list checked on the way. Built
// for libFuzzer with clang; replay_main.cc replays a corpus through it
// on any compiler.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/page_text.h"
#include "pages/question_page.h"
#include "pages/text_constants.h"
#include "wordlist/byte_source.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_reader.h"
#include "wordlist/number_lists.h"

namespace {

using namespace tangocho;

#define CHECK(condition)                                             \
  do {                                                               \
    if (!(condition)) {                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__,    \
                   __LINE__, #condition);                            \
      std::abort();                                                  \
    }                                                                \
  } while (false)

// Hands out at most `chunk` bytes per read, so the reader's block ends
// fall inside lines, between a CR and its LF, before a Ctrl-Z.
class ChunkedSource : public ByteSource {
 public:
  ChunkedSource(std::string_view bytes, size_t chunk)
      : bytes_(bytes), chunk_(chunk) {}
  size_t Read(char* buffer, size_t capacity) override {
    size_t n = std::min({bytes_.size(), capacity, chunk_});
    if (n > 0) std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view bytes_;
  size_t chunk_;
};

std::vector<std::string> ReadLines(ByteSource& source) {
  LineReader reader(source);
  std::vector<std::string> lines;
  Line line;
  while (reader.ReadLine(&line)) {
    CHECK(line.size > 0 && line.size <= Line::kMaxBytes);
    CHECK(line.bytes[line.size] == '\0');
    CHECK(line.text_size <= line.size);
    lines.emplace_back(line.bytes, line.size);
  }
  CHECK(!reader.ReadLine(&line));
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
  MemorySource whole(bytes);
  std::vector<std::string> lines = ReadLines(whole);
  ChunkedSource chunked(bytes, 1 + bytes.size() % 13);
  CHECK(ReadLines(chunked) == lines);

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

void CheckPages(std::string_view bytes) {
  MemorySource check_source(bytes);
  LineReader check_reader(check_source);
  NumberList chk_q_number = CheckPass(check_reader);

  MemorySource page_source(bytes);
  LineReader reader(page_source);
  NumberList q_number;
  Line c_buff;
  std::string page;
  while (std::optional<WordEntry> entry =
             PagePassStep(reader, c_buff, q_number)) {
    size_t k = q_number.size() - 1;
    CHECK(k < chk_q_number.size() && entry->number == chk_q_number[k]);
    CheckNumber(FirstField(c_buff.text()), entry->number);
    if (k >= kPagesPerInput && k + 1 != chk_q_number.size()) continue;
    CheckPageName(kQuestionPageFormat, 'q', entry->number);
    CheckPageName(kAnswerPageFormat, 'a', entry->number);

    page.clear();
    RenderQuestionPage(*entry, &page);
    CheckPage(page);
    CHECK(page.find("<p class=\"bigword\">" + Shown(entry->word) + "</p>") !=
          std::string::npos);
    CHECK(page.find("<p align=\"right\">" + Shown(entry->label) + "</p>") !=
          std::string::npos);

    // NEXT leads to the following line's number, unless this entry has
    // the last line's number.
    std::optional<int32_t> next =
        NextEntryNumber(entry->number, k, chk_q_number);
    bool linked = k + 1 < chk_q_number.size() &&
                  entry->number != chk_q_number.back();
    CHECK(next.has_value() == linked);
    CHECK(!linked || *next == chk_q_number[k + 1]);
    page.clear();
    RenderAnswerPage(*entry, next, &page);
    CheckPage(page);
    CHECK(page.find("<p>" + Shown(entry->answer) + "</p>") !=
          std::string::npos);
    CHECK(page.find(next ? "<p><a href=\"word-" + EntryNumberText(*next) +
                               "q.html\">NEXT</a>"
                         : std::string("<p>NEXT | ")) != std::string::npos);
  }
  CHECK(q_number == chk_q_number);
  if (q_number.size() > kIndexCellsPerInput) {
    q_number.resize(kIndexCellsPerInput);
  }

  // The index written a block of cells at a time is the index written whole.
  std::string whole;
  RenderIndexHead(&whole);
  RenderIndexCells(q_number, 0, q_number.size(), &whole);
  RenderIndexTail(&whole);
  CheckPage(whole);
  std::string blocks;
  RenderIndexHead(&blocks);
  size_t block = 1 + bytes.size() % 7;
  for (size_t first = 0; first < q_number.size(); first += block) {
    RenderIndexCells(q_number, first, first + block, &blocks);
  }
  RenderIndexTail(&blocks);
  CHECK(blocks == whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLines(bytes);
  CheckPages(bytes);
  return 0;
}
