#ifndef TANGOCHO_DIALOGUE_CONSOLE_H_
#define TANGOCHO_DIALOGUE_CONSOLE_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tangocho {

// The program's side of the console: text out, one word in. Output goes
// through a binary stream with every LF written as CR LF, so the console
// text is the same bytes on every platform.
class Console {
 public:
  Console(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}

  // Writes `text`, LF as CR LF.
  void Print(std::string_view text);

  // Sends everything printed so far, as a prompt must be before a wait.
  void Flush();

  // Reads the word list's name as typed, one word: skips blanks, tabs,
  // line ends, VT, FF and CR across any number of lines, then takes bytes
  // up to the next such byte or the end of the input. A name of any
  // length is held whole. Returns nullopt when the input ends before a
  // name starts.
  std::optional<std::string> ReadListName();

 private:
  std::FILE* in_;
  std::FILE* out_;
};

}  // namespace tangocho

#endif  // TANGOCHO_DIALOGUE_CONSOLE_H_
