/*
 * Checks LineSplitter by pushing lists into it in chunks of several sizes and comparing what its
 * callback receives. SplitInChunks copies each line with its physical line and piece number; Texts
 * drops the numbers for the cases that are about bytes alone. The result must not depend on the
 * chunk size, since CR LF pairs and long lines may be cut anywhere.
 */
#include "wordlist/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tangocho {
namespace {

struct SplitLine {
  std::string bytes;
  uint32_t physical_line;
  uint32_t piece;
  bool operator==(const SplitLine&) const = default;
};

void PrintTo(const SplitLine& line, std::ostream* out) {
  *out << testing::PrintToString(line.bytes) << " line " << line.physical_line
       << " piece " << line.piece;
}

// The lines of `bytes`, pushed into a splitter `chunk` bytes at a time.
std::vector<SplitLine> SplitInChunks(std::string_view bytes, size_t chunk) {
  LineSplitter splitter;
  std::vector<SplitLine> lines;
  // The splitter hands out the same Line each time and refills it afterwards, so the bytes have to
  // be copied here.
  auto keep = [&lines](const Line& line) {
    // Holds for a full piece too: its NUL goes to index 255, the one spare byte.
    EXPECT_EQ(line.bytes[line.size], '\0');
    lines.push_back({std::string(line.bytes, line.size), line.physical_line,
                     line.piece});
  };
  // substr shortens the last chunk to what is left. An empty list never reaches Feed, only Finish.
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    splitter.Feed(bytes.substr(at, chunk), keep);
  }
  splitter.Finish(keep);
  return lines;
}

std::vector<std::string> Texts(const std::vector<SplitLine>& lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const SplitLine& line : lines) texts.push_back(line.bytes);
  return texts;
}

using Texts_ = std::vector<std::string>;

TEST(LineSplitterTest, ReadsLikeATextModeStream) {
  const std::string x255(255, 'x');
  const struct Case {
    std::string bytes;
    Texts_ lines;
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
    // At size 1 every CR ends its block, so the splitter must hold it back until the next Feed or
    // Finish; the last size pushes each case whole.
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{7}, size_t{1} << 20}) {
      EXPECT_EQ(Texts(SplitInChunks(c.bytes, chunk)), c.lines)
          << "bytes: " << testing::PrintToString(c.bytes) << " chunk "
          << chunk;
    }
  }
}

TEST(LineSplitterTest, PiecesCarryTheirPhysicalLine) {
  const std::string x255(255, 'x');
  const std::vector<SplitLine> expected = {
      {"a\n", 1, 0},
      {x255, 2, 0},
      {x255, 2, 1},
      {"yz\n", 2, 2},
      {"\n", 3, 0},
      {x255, 4, 0},
      {"\n", 4, 1},
      {"b\rc", 5, 0},
  };
  const std::string list =
      "a\r\n" + x255 + x255 + "yz\r\n\n" + x255 + "\nb\rc";
  for (size_t chunk : {size_t{1}, size_t{3}, size_t{256}, size_t{1} << 20}) {
    EXPECT_EQ(SplitInChunks(list, chunk), expected) << "chunk " << chunk;
  }
}

TEST(LineSplitterTest, TextEndsAtTheFirstNul) {
  LineSplitter splitter;
  std::vector<std::string> texts;
  std::vector<size_t> sizes;
  auto keep = [&](const Line& line) {
    texts.emplace_back(line.text());
    sizes.push_back(line.size);
  };
  splitter.Feed(std::string_view("5/a\0b/c\n\0\n", 10), keep);
  splitter.Finish(keep);
  // The second line is a NUL and a LF: two bytes read, but no text.
  EXPECT_EQ(texts, (Texts_{"5/a", ""}));
  EXPECT_EQ(sizes, (std::vector<size_t>{8, 2}));
}

}  // namespace
}  // namespace tangocho
