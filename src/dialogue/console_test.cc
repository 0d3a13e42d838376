#include "dialogue/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tangocho {
namespace {

// A console over in-memory streams.
class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    in_ = std::tmpfile();
    out_ = std::tmpfile();
    ASSERT_TRUE(in_ && out_);
  }
  void TearDown() override {
    (void)std::fclose(in_);
    (void)std::fclose(out_);
  }
  void Type(const std::string& text) {
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), in_), text.size());
    std::rewind(in_);
  }
  std::string Shown() {
    EXPECT_EQ(std::fflush(out_), 0);
    std::rewind(out_);
    std::string text;
    for (int c; (c = std::getc(out_)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
  }

  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

TEST_F(ConsoleTest, ReadsOneWordAfterAnyWhiteSpace) {
  const struct {
    std::string typed;
    std::optional<std::string> word;
  } cases[] = {
      {"words.txt\n", "words.txt"},
      {" words.txt extra\n", "words.txt"},
      {"\n\n\t\v\f\r  list\r\n", "list"},
      {"last", "last"},
      {"../lists/a.txt", "../lists/a.txt"},
      {std::string(300, 'n') + "\n", std::string(300, 'n')},
      {"", std::nullopt},
      {" \n\t\r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Type(c.typed);
    Console console(in_, out_);
    EXPECT_EQ(console.ReadListName(), c.word) << "typed: " << c.typed;
  }
}

TEST_F(ConsoleTest, PrintsLfAsCrLf) {
  Console console(in_, out_);
  console.Print("Words Counts = 012\nDone...");
  console.Print("a\rb\n");
  EXPECT_EQ(Shown(), "Words Counts = 012\r\nDone...a\rb\r\n");
}

}  // namespace
}  // namespace tangocho
