#ifndef TANGOCHO_PLATFORM_STREAM_SINK_H_
#define TANGOCHO_PLATFORM_STREAM_SINK_H_

#include <cstdio>
#include <string_view>

#include "platform/text_sink.h"

namespace tangocho {

// A standard stream as a text sink. On a Windows console, text goes
// through the console's Unicode output, so every name shows as it is
// whatever the console's code page; everywhere else, and for bytes, the
// bytes are written as they are.
class StreamSink final : public TextSink {
 public:
  // `closed`: the program started without this stream (the null device
  // stands in for it), so whatever is written to it is lost: EBADF.
  explicit StreamSink(std::FILE* stream, bool closed = false)
      : stream_(stream), closed_(closed) {}

  void WriteText(std::string_view utf8) override;
  void WriteBytes(std::string_view bytes) override;
  [[nodiscard]] int Flush() override;
  bool IsTerminal() const override;

 private:
  // Keeps the first error of the stream.
  void Note(int error);

  std::FILE* stream_;
  bool closed_;
  int error_ = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_STREAM_SINK_H_
