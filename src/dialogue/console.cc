#include "dialogue/console.h"

#include "wordlist/white_space.h"

namespace tangocho {

void Console::Print(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  // A console that cannot be written to leaves nowhere to say so.
  (void)std::fwrite(bytes.data(), 1, bytes.size(), out_);
}

void Console::Flush() { (void)std::fflush(out_); }

std::optional<std::string> Console::ReadListName() {
  int c = std::getc(in_);
  while (IsWhiteSpace(c)) c = std::getc(in_);
  if (c == EOF) return std::nullopt;
  std::string word;
  while (c != EOF && !IsWhiteSpace(c)) {
    word.push_back(static_cast<char>(c));
    c = std::getc(in_);
  }
  return word;
}

}  // namespace tangocho
