/*
 * Runs Console on an in-memory host, with the typed bytes given as a string and the printed bytes
 * compared exactly.
 */
#include "dialogue/console.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_host.h"

namespace tangocho {
namespace {

using tangocho_test::MemoryHost;

TEST(ConsoleTest, ReadsOneWordAfterAnyWhiteSpace) {
  // The 300-byte name would show a length limit, and "last" ends with the input instead of a line
  // end.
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
    MemoryHost host;
    host.standard_input = c.typed;
    Console console(host);
    EXPECT_EQ(console.ReadListName(), c.word) << "typed: " << c.typed;
  }
}

TEST(ConsoleTest, PrintsLfAsCrLf) {
  MemoryHost host;
  Console console(host);
  console.Print("Words Counts = 012\nDone...");
  // A lone CR passes through unchanged, and nothing is put between two prints.
  console.Print("a\rb\n");
  EXPECT_EQ(host.out().text, "Words Counts = 012\r\nDone...a\rb\r\n");
}

}  // namespace
}  // namespace tangocho
