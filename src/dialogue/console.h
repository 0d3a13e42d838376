#ifndef TANGOCHO_DIALOGUE_CONSOLE_H_
#define TANGOCHO_DIALOGUE_CONSOLE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace tangocho {

// The program's side of the console: text out, one word in. Output goes
// out as bytes with every LF written as CR LF, so the console text is the
// same bytes on every platform.
class Console {
 public:
  explicit Console(Host& host) : host_(host) {}

  // Writes `text`, LF as CR LF.
  void Print(std::string_view text);

  // Sends everything printed so far, as a prompt must be before a wait.
  // Returns the error of the first write that failed, 0 when none did.
  [[nodiscard]] int Flush();

  // Reads the word list's name as typed, one word: skips blanks, tabs,
  // line ends, VT, FF and CR across any number of lines, then takes bytes
  // up to the next such byte or the end of the input. A name of any
  // length is held whole. Returns nullopt when the input ends before a
  // name starts.
  std::optional<std::string> ReadListName();

 private:
  Host& host_;
};

}  // namespace tangocho

#endif  // TANGOCHO_DIALOGUE_CONSOLE_H_
