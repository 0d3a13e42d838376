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
#include "site/next_link.h"
#include "wordlist/byte_source.h"
#include "wordlist/entry_reader.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_splitter.h"
#include "wordlist/list_passes.h"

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
  CheckedList checked = CheckPass(check_source, {}, {});
  CHECK(checked.read_whole);

  MemorySource page_source(bytes);
  EntryReader reader(checked.encoding, {});
  PageChecker pages(checked.numbers);
  CHECK(ReadWholeList(page_source, reader, pages));
  NumberList q_number = pages.numbers;
  CHECK(q_number == checked.numbers);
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
