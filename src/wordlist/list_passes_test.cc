#include "wordlist/list_passes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/byte_sources.h"

namespace tangocho {
namespace {

using tangocho_test::ChunkedSource;
using tangocho_test::FailingAfter;
using testing::ElementsAre;

constexpr std::string_view kList =
    "3/three/san/num\r\n"
    "\r\n"
    "///\r\n"
    "-7/minus\r\n"
    "3/again/x/y";

// Keeps what the page pass hands out: each entry's number, word and line.
class EntryLog : public EntrySink {
 public:
  void OnEntry(const ListEntry& entry) override {
    numbers.push_back(entry.fields.number);
    words.push_back(entry.fields.word ? std::string(*entry.fields.word)
                                      : "(null)");
    lines.push_back(entry.line);
  }
  NumberList numbers;
  std::vector<std::string> words;
  std::vector<uint32_t> lines;
};

TEST(CheckPassTest, CollectsTheNumberOfEveryEntry) {
  ChunkedSource source(kList, 4);
  ListNumbers checked = NumberPass(source, {}, {});
  EXPECT_TRUE(checked.read_whole);
  EXPECT_THAT(checked.numbers, ElementsAre(3, 0, 0, -7, 3));

  ChunkedSource empty("", 4);
  checked = NumberPass(empty, {}, {});
  EXPECT_TRUE(checked.read_whole);
  EXPECT_THAT(checked.numbers, ElementsAre());
}

// What else sees the number pass's entries has one sink for each way the
// list is read; the one of the encoding the pass settles on saw them all.
TEST(CheckPassTest, EachEncodingsSinkSeesItsOwnReading) {
  class ByEncoding : public EntrySinksByEncoding {
   public:
    EntrySink& For(ListEncoding encoding) override {
      return logs[static_cast<size_t>(encoding)];
    }
    std::array<EntryLog, kListEncodingCount> logs;
  };
  const struct Case {
    std::string bytes;
    ListEncoding settled;
    std::vector<std::string> words;
  } kCases[] = {
      {"1/caf\xC3\xA9\n2/\xE3\x81\x82", ListEncoding::kUtf8,
       {"caf\xC3\xA9\n", "\xE3\x81\x82"}},
      // Ruled out as UTF-8 at its third byte: read on as Shift_JIS only.
      {"1/\x82\xA0\n2/b", ListEncoding::kShiftJis, {"\xE3\x81\x82\n", "b"}},
      {std::string("\xFE\xFF\0" "1\0/\x30\x42", 8), ListEncoding::kUtf16Be,
       {"\xE3\x81\x82"}},
  };
  for (const Case& c : kCases) {
    ChunkedSource source(c.bytes, 3);
    ByEncoding seen;
    ListNumbers listed = NumberPass(source, {}, {}, FieldText::kUtf8, &seen);
    EXPECT_EQ(listed.encoding, c.settled);
    EXPECT_EQ(seen.logs[static_cast<size_t>(c.settled)].words, c.words)
        << testing::PrintToString(c.bytes);
  }
}

// A list that looks like UTF-8 for a while, shorter and longer than what
// the Shift_JIS reading holds back meanwhile, and is Shift_JIS after all:
// it reads as the same list with its encoding named.
TEST(CheckPassTest, AListThatTurnsOutShiftJisLateReadsAsShiftJis) {
  for (size_t utf8_lines : {size_t{3}, size_t{12000}}) {
    std::string list;
    for (size_t n = 1; n <= utf8_lines; ++n) {
      list += std::to_string(n) + "/caf\xC3\xA9/" + std::string(80, 'x') +
              "\r\n";
    }
    list += "0/\x82\xA0/\xE3\x81\x82\r\n";  // あ in Shift_JIS, then in UTF-8
    ChunkedSource source(list, 4096);
    ListNumbers listed = NumberPass(source, {}, {}, FieldText::kUtf8);
    ChunkedSource named_source(list, 4096);
    ListNumbers named = NumberPass(
        named_source, {.named = ListEncoding::kShiftJis}, {}, FieldText::kUtf8);
    EXPECT_TRUE(listed.read_whole);
    EXPECT_EQ(listed.encoding, ListEncoding::kShiftJis);
    EXPECT_EQ(listed.numbers.size(), utf8_lines + 1);
    EXPECT_EQ(listed.numbers, named.numbers);
  }
}

// Lists shorter than a byte order mark end while the number pass looks
// for one: the source is not asked again after its end all the same.
TEST(CheckPassTest, NeverReadsPastTheEndOfAShortList) {
  for (std::string_view bytes : {"", "1", "1\n", "\xFF\xFE", "\xEF\xBB"}) {
    for (size_t chunk : {size_t{1}, size_t{4}}) {
      ChunkedSource source(bytes, chunk);
      EXPECT_TRUE(NumberPass(source, {}, {}).read_whole);
      EXPECT_EQ(source.reads_after_end(), 0)
          << testing::PrintToString(bytes) << " chunk " << chunk;
    }
  }
}

TEST(ReadWholeListTest, HandsOutEveryEntryOnce) {
  ChunkedSource source(kList, 3);
  EntryReader reader(ListEncoding::kShiftJis, {});
  EntryLog log;
  EXPECT_TRUE(ReadWholeList(source, reader, log));
  EXPECT_THAT(log.numbers, ElementsAre(3, 0, 0, -7, 3));
  EXPECT_THAT(log.words,
              ElementsAre("three", "(null)", "(null)", "minus\n", "again"));
  EXPECT_THAT(log.lines, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(source.reads_after_end(), 0) << "a source's end is final";
}

TEST(ReadWholeListTest, StopsReadingAtACtrlZ) {
  ChunkedSource source("1/a\n2/b\x1A" "3/c\n4/d\n", 2);
  EntryReader reader(ListEncoding::kShiftJis, {});
  EntryLog log;
  EXPECT_TRUE(ReadWholeList(source, reader, log));
  EXPECT_THAT(log.numbers, ElementsAre(1, 2));
  EXPECT_EQ(source.error(), 0);
}

// A read that fails part way ends the pass as a failure, never as the end
// of the list, and the entry it cut short is not handed out.
TEST(ReadWholeListTest, AFailedReadIsNotTheEndOfTheList) {
  const struct Case {
    std::string bytes_before_failure;
    std::vector<int32_t> numbers;
  } cases[] = {
      {"", {}},
      {"1/a\n2/b\n", {1, 2}},
      {"1/a\n22", {1}},
      {"1/a\r", {}},
      {"1/a\r\n2", {1}},
      {"1/a\n" + std::string(300, 'x'), {1, 0}},
  };
  for (const Case& c : cases) {
    for (size_t chunk : {size_t{1}, size_t{5}, size_t{1} << 20}) {
      ChunkedSource source = FailingAfter(c.bytes_before_failure, chunk);
      EntryReader reader(ListEncoding::kShiftJis, {});
      EntryLog log;
      EXPECT_FALSE(ReadWholeList(source, reader, log));
      EXPECT_EQ(log.numbers, c.numbers)
          << testing::PrintToString(c.bytes_before_failure);
      ChunkedSource again = FailingAfter(c.bytes_before_failure, chunk);
      EXPECT_FALSE(NumberPass(again, {}, {}).read_whole);
    }
  }
}

}  // namespace
}  // namespace tangocho
