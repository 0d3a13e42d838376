#include "dialogue/console.h"

#include "pages/page_text.h"

namespace tangocho {

namespace {

bool IsWordSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

}  // namespace

void Console::Print(std::string_view text) {
  std::string bytes;
  AppendText(text, &bytes);
  // A console that cannot be written to leaves nowhere to say so.
  (void)std::fwrite(bytes.data(), 1, bytes.size(), out_);
}

void Console::Flush() { (void)std::fflush(out_); }

std::optional<std::string> Console::ReadListName() {
  int c = std::getc(in_);
  while (IsWordSpace(c)) c = std::getc(in_);
  if (c == EOF) return std::nullopt;
  std::string word;
  while (c != EOF && !IsWordSpace(c)) {
    word.push_back(static_cast<char>(c));
    c = std::getc(in_);
  }
  return word;
}

}  // namespace tangocho
