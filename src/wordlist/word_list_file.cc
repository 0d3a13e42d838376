#include "wordlist/word_list_file.h"

#include "wordlist/typed_name.h"

namespace tangocho {

WordListFile::~WordListFile() {
  // Nothing written, so nothing can be lost when closing fails.
  if (stream_) (void)std::fclose(stream_);
}

bool WordListFile::Open(const std::string& name) {
  stream_ = OpenTypedName(name);
  if (!stream_) return false;
  source_ = std::make_unique<StreamSource>(stream_);
  reader_ = std::make_unique<LineReader>(*source_);
  return reader_->Prime();
}

}  // namespace tangocho
