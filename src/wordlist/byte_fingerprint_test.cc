/*
 * Checks that a fingerprint depends on the bytes and their count alone, by reading lists through
 * FingerprintedSource in chunks of chosen sizes.
 */
#include "wordlist/byte_fingerprint.h"

#include <gtest/gtest.h>

#include <string>

#include "support/byte_sources.h"

namespace tangocho {
namespace {

ListFingerprint OfReads(const std::string& bytes, size_t chunk) {
  tangocho_test::ChunkedSource chunks(bytes, chunk);
  FingerprintedSource source(chunks);
  char buffer[64];
  while (source.Read(buffer, sizeof buffer) > 0) {
  }
  return source.Fingerprint();
}

TEST(ByteFingerprintTest, TheSameBytesHoweverTheyAreRead) {
  const std::string list = "1/apple/りんご/名詞\n2/run/走る/動詞\n3/x";
  const ListFingerprint whole = OfReads(list, 64);
  // Sizes below, at and just above eight make words straddle reads in different ways.
  for (size_t chunk : {1, 3, 7, 8, 9, 13}) {
    EXPECT_EQ(OfReads(list, chunk), whole) << chunk;
  }
  EXPECT_EQ(whole.bytes, list.size());
}

TEST(ByteFingerprintTest, AnyChangeChangesIt) {
  const std::string list = "1/apple/a/n\n2/run/b/v\n";
  const ListFingerprint before = OfReads(list, 5);
  std::string changed = list;
  // Index 13 is the slash after the 2: one byte differs and the length stays the same.
  changed[13] = 'R';
  EXPECT_NE(OfReads(changed, 5), before);
  EXPECT_NE(OfReads(list + "3/c/d/e\n", 5), before);  // appended to
  EXPECT_NE(OfReads(list.substr(0, list.size() - 1), 5), before);
  // Bytes that differ only in where a word of eight ends.
  EXPECT_NE(OfReads(std::string(8, '\0'), 5), OfReads(std::string(9, '\0'), 5));
  // The NUL leaves the last word's value alone, so only the lengths tell these apart.
  EXPECT_NE(OfReads(std::string("a\0", 2), 5), OfReads("a", 5));
}

}  // namespace
}  // namespace tangocho
