#ifndef TANGOCHO_PLATFORM_TEXT_SINK_H_
#define TANGOCHO_PLATFORM_TEXT_SINK_H_

#include <string_view>

namespace tangocho {

// Where a front door's console text goes: standard output or standard
// error.
class TextSink {
 public:
  virtual ~TextSink() = default;

  // UTF-8 text. A Windows console shows it as such whatever its code
  // page; everywhere else its bytes are written as they are.
  virtual void WriteText(std::string_view utf8) = 0;

  // Bytes as they are, whatever they mean (the dialogue's Shift_JIS).
  virtual void WriteBytes(std::string_view bytes) = 0;

  // Sends on everything written so far. Returns the error of the first
  // write that failed since the sink was made (a full disk, a reader that
  // went away), this one included; 0 when none did.
  [[nodiscard]] virtual int Flush() = 0;

  // True when the text goes to a terminal (a console on Windows).
  virtual bool IsTerminal() const = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_TEXT_SINK_H_
