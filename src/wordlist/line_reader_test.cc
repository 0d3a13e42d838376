/*
 * Checks LineReader by pulling whole lists through it from in-memory sources and comparing the
 * lines byte for byte. ReadAll builds a fresh source and reader for each run, so one table of
 * cases is read at several block sizes and must give the same lines every time. The other tests
 * look at the text before a NUL, at reading past the end, at a list larger than one block, and at
 * Prime before the first ReadLine.
 */
#include "wordlist/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tangocho {
namespace {

// Hands out at most `chunk` bytes per read, to put block boundaries
// everywhere, and keeps answering after its end like a terminal would.
class ChunkedSource : public ByteSource {
 public:
  ChunkedSource(std::string_view bytes, size_t chunk)
      : bytes_(bytes), chunk_(chunk) {}
  size_t Read(char* buffer, size_t capacity) override {
    ++reads_;
    if (reads_after_end_ > 0) return 0;
    // With chunk_ at 1, every byte comes in a block of its own, so a CR is always the last byte of
    // its block and its LF has to be peeked for in the next.
    size_t n = std::min({bytes_.size(), capacity, chunk_});
    std::copy_n(bytes_.data(), n, buffer);
    bytes_.remove_prefix(n);
    if (n == 0) ++reads_after_end_;
    return n;
  }
  int reads_ = 0;
  int reads_after_end_ = 0;

 private:
  // Shrinks from the front as bytes are handed out. It is only a view, so the caller's bytes must
  // outlive the source.
  std::string_view bytes_;
  size_t chunk_;
};

std::vector<std::string> ReadAll(std::string_view bytes, size_t chunk) {
  ChunkedSource source(bytes, chunk);
  LineReader reader(source);
  std::vector<std::string> lines;
  Line line;
  while (reader.ReadLine(&line)) lines.emplace_back(line.bytes, line.size);
  // `line` is reused, so a size of 0 shows that the failing call emptied it instead of leaving the
  // last line's bytes counted.
  EXPECT_EQ(line.size, 0u);
  EXPECT_FALSE(reader.ReadLine(&line)) << "the end must stay the end";
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReaderTest, ReadsLikeATextModeStream) {
  // Exactly Line::kMaxBytes bytes. With "\n" after it the LF no longer fits and becomes a line of
  // its own, while 254 bytes and CR LF still make one line, as the pair counts as one byte: 254 +
  // 1 = 255.
  const std::string x255(255, 'x');
  const struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\nb\n", {"a\n", "b\n"}},
      {"a\nb", {"a\n", "b"}},
      {"\n\n", {"\n", "\n"}},
      {"a\r\nb\r\n", {"a\n", "b\n"}},
      {"a\rb\n", {"a\rb\n"}},
      {"a\r", {"a\r"}},
      {"\r", {"\r"}},
      {"a\r\r\n", {"a\r\n"}},
      {"a\n\r\n", {"a\n", "\n"}},
      {"a\nb\nc\x1A" "d\ne\n", {"a\n", "b\n", "c"}},
      {"\x1A" "a\n", {}},
      {"a\n\x1A", {"a\n"}},
      {"a\r\x1A\n", {"a\r"}},
      {std::string(299, 'x') + "\n", {x255, std::string(44, 'x') + "\n"}},
      {x255 + "\n", {x255, "\n"}},
      {x255, {x255}},
      {x255.substr(1) + "\r\n", {x255.substr(1) + "\n"}},
      {x255 + "\r\n", {x255, "\n"}},
      {x255.substr(1) + "\r\r\n", {x255.substr(1) + "\r", "\n"}},
      {std::string("5/a\0b/c\n", 8), {std::string("5/a\0b/c\n", 8)}},
  };
  for (const Case& c : cases) {
    // The last size is above the reader's 64 KiB block, so each case arrives in a single read.
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{7}, size_t{1} << 20}) {
      EXPECT_EQ(ReadAll(c.bytes, chunk), c.lines)
          << "bytes: " << testing::PrintToString(c.bytes) << " chunk "
          << chunk;
    }
  }
}

TEST(LineReaderTest, TextEndsAtTheFirstNul) {
  // The length is given because a view made from the bare literal would stop at the first NUL.
  MemorySource source(std::string_view("5/a\0b/c\n\0\n", 10));
  LineReader reader(source);
  Line line;
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line.size, 8u);
  EXPECT_EQ(line.text(), "5/a");
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line.size, 2u);
  EXPECT_EQ(line.text(), "");
  EXPECT_FALSE(reader.ReadLine(&line));
}

TEST(LineReaderTest, NeverAsksASourceAgainAfterItsEnd) {
  ChunkedSource source("a\n", 100);
  LineReader reader(source);
  Line line;
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_FALSE(reader.ReadLine(&line));
  EXPECT_FALSE(reader.ReadLine(&line));
  EXPECT_EQ(source.reads_after_end_, 1);
}

TEST(LineReaderTest, LongListsStreamThroughBlocks) {
  std::string list;
  // This comes to 248,890 bytes, nearly four times the 64 KiB block, so the reader has to refill
  // in mid-list.
  for (int i = 0; i < 20000; ++i) list += std::to_string(i) + "/w/a/l\r\n";
  MemorySource source(list);
  LineReader reader(source);
  Line line;
  int count = 0;
  while (reader.ReadLine(&line)) {
    ASSERT_EQ(std::string(line.bytes, line.size),
              std::to_string(count) + "/w/a/l\n");
    ++count;
  }
  EXPECT_EQ(count, 20000);
}

class FailingSource : public ByteSource {
 public:
  // No bytes along with failed() is what Prime answers false to; an empty source gives no bytes
  // either, but has not failed.
  size_t Read(char*, size_t) override { return 0; }
  bool failed() const override { return true; }
};

TEST(LineReaderTest, PrimeTellsAnUnreadableSourceFromAnEmptyOne) {
  FailingSource failing;
  EXPECT_FALSE(LineReader(failing).Prime());
  MemorySource empty("");
  EXPECT_TRUE(LineReader(empty).Prime());
  MemorySource some("a\n");
  LineReader reader(some);
  // Prime fills the block without moving past any byte, so the ReadLine below still starts at "a".
  EXPECT_TRUE(reader.Prime());
  Line line;
  ASSERT_TRUE(reader.ReadLine(&line));
  EXPECT_EQ(line.text(), "a\n");
}

}  // namespace
}  // namespace tangocho
