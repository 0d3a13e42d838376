#include "word_list_maker.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tangocho_bench {

namespace {

bool IsShiftJisLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The longest run of whole characters of `text`, repeated as often as
// needed, that fits in `bytes`.
std::string RepeatWholeCharacters(std::string_view text, size_t bytes) {
  std::string out;
  for (size_t pos = 0; !text.empty();) {
    size_t width = IsShiftJisLeadByte(text[pos]) ? 2 : 1;
    if (out.size() + width > bytes) break;
    out.append(text.substr(pos, width));
    pos = (pos + width) % text.size();
  }
  return out;
}

// The byte length of the Shift_JIS character at the start of `text`.
size_t CharacterWidth(std::string_view text) {
  return text.size() >= 2 && IsShiftJisLeadByte(text[0]) ? 2 : 1;
}

// `answer` one character longer (line `n` odd) or shorter (even).
std::string ChangeAnswer(const std::string& answer, size_t n) {
  if (n % 2 == 1) return answer + answer.substr(0, CharacterWidth(answer));
  // The last character's start: walk the characters from the front, as a
  // trail byte may look like a lead byte.
  size_t last = 0;
  for (size_t pos = 0; pos < answer.size();
       pos += CharacterWidth(std::string_view(answer).substr(pos))) {
    last = pos;
  }
  return last == 0 ? "-" : answer.substr(0, last);
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    size_t slash = line.find('/', start);
    fields.push_back(line.substr(start, slash - start));
    if (slash == std::string_view::npos) return fields;
    start = slash + 1;
  }
}

}  // namespace

std::vector<ExampleEntry> ReadExampleEntries(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::string text{std::istreambuf_iterator<char>(file),
                   std::istreambuf_iterator<char>()};
  std::vector<ExampleEntry> entries;
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != 4 || fields[1].empty() || fields[2].empty()) continue;
    entries.push_back({std::string(fields[1]), std::string(fields[2]),
                       std::string(fields[3])});
  }
  if (entries.empty()) throw std::runtime_error("no entries in " + path);
  return entries;
}

std::string WordListLine(const std::vector<ExampleEntry>& examples, size_t n,
                         size_t line_bytes) {
  const ExampleEntry& entry = examples[(n - 1) % examples.size()];
  std::string head = std::to_string(n) + "/";
  std::string tail = "/" + entry.label + "\r\n";
  std::string word = entry.word;
  std::string answer = entry.answer;
  if (line_bytes != 0) {
    // The room for "word/answer": the answer takes about half of it in
    // whole characters, the word (one byte per character) the rest.
    size_t fixed = head.size() + tail.size() + 1;
    size_t room = line_bytes > fixed ? line_bytes - fixed : 0;
    answer = RepeatWholeCharacters(entry.answer, room / 2 > 2 ? room / 2 : 2);
    if (answer.empty() || room < answer.size() + 1) {
      throw std::invalid_argument("lines of " + std::to_string(line_bytes) +
                                  " bytes are too short");
    }
    word = RepeatWholeCharacters(entry.word, room - answer.size());
  }
  return head + word + "/" + answer + tail;
}

std::string MakeWordList(const std::vector<ExampleEntry>& examples,
                         size_t lines, size_t line_bytes) {
  std::string list;
  for (size_t n = 1; n <= lines; ++n) {
    list += WordListLine(examples, n, line_bytes);
  }
  return list;
}

std::string MakeChangedWordList(const std::vector<ExampleEntry>& examples,
                                size_t lines) {
  std::string list;
  for (size_t n = 1; n <= lines; ++n) {
    ExampleEntry changed = examples[(n - 1) % examples.size()];
    changed.answer = ChangeAnswer(changed.answer, n);
    // A list of one entry puts it on line n as it is.
    list += WordListLine({changed}, n);
  }
  return list;
}

std::vector<ExampleEntry> TurnedRound(std::vector<ExampleEntry> examples) {
  for (ExampleEntry& entry : examples) std::swap(entry.word, entry.answer);
  return examples;
}

std::string MakeCsvWordList(const std::vector<ExampleEntry>& examples,
                            size_t lines) {
  for (const ExampleEntry& entry : examples) {
    for (const std::string* field : {&entry.word, &entry.answer, &entry.label}) {
      if (field->find_first_of(",\"\r\n") != std::string::npos) {
        throw std::invalid_argument("a field needs quotes: " + *field);
      }
    }
  }
  std::string list;
  for (size_t n = 1; n <= lines; ++n) {
    const ExampleEntry& entry = examples[(n - 1) % examples.size()];
    list += std::to_string(n) + "," + entry.word + "," + entry.answer + "," +
            entry.label + "\r\n";
  }
  return list;
}

}  // namespace tangocho_bench
