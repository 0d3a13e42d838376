#include "pages/output_file.h"

namespace tangocho {

OutputFile::OutputFile(const char* name) : stream_(std::fopen(name, "wb")) {
  // Should this fail, the stream stays buffered and writes the same bytes.
  if (stream_) (void)std::setvbuf(stream_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() { Close(); }

void OutputFile::Write(std::string_view bytes) {
  if (!stream_ || failed_ || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
    failed_ = true;
  }
}

bool OutputFile::Close() {
  if (!stream_) return true;
  bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  return closed && !failed_;
}

}  // namespace tangocho
