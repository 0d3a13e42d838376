/*
 * Puts a CR before each LF on its way to the host's output, and cuts one word out of the typed
 * bytes.
 */
#include "dialogue/console.h"

#include <cstdio>

#include "wordlist/white_space.h"

namespace tangocho {

void Console::Print(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  host_.out().WriteBytes(bytes);
}

int Console::Flush() { return host_.out().Flush(); }

std::optional<std::string> Console::ReadListName() {
  int c = host_.ReadTypedByte();
  while (IsWhiteSpace(c)) c = host_.ReadTypedByte();
  if (c == EOF) return std::nullopt;
  std::string word;
  // The byte that ends the word is consumed and dropped, so a later read starts after it.
  while (c != EOF && !IsWhiteSpace(c)) {
    word.push_back(static_cast<char>(c));
    c = host_.ReadTypedByte();
  }
  return word;
}

}  // namespace tangocho
