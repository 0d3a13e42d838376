#include "wordlist/list_passes.h"

#include <memory>

namespace tangocho {

namespace {

constexpr size_t kBlockSize = size_t{64} * 1024;

class NumberCollector : public EntrySink {
 public:
  explicit NumberCollector(NumberList* numbers) : numbers_(numbers) {}
  void OnEntry(const ListEntry& entry) override {
    numbers_->push_back(entry.fields.number);
  }

 private:
  NumberList* numbers_;
};

}  // namespace

bool ReadWholeList(ByteSource& source, EntryReader& reader, EntrySink& sink) {
  auto block = std::make_unique<char[]>(kBlockSize);
  // A source that once reported its end (a terminal or a pipe, say) is
  // never asked again, so every entry is handed out exactly once; nor is
  // one read on after a Ctrl-Z has ended the list.
  while (!reader.lines().ended_at_ctrl_z()) {
    size_t n = source.Read(block.get(), kBlockSize);
    if (n == 0) break;
    reader.Feed({block.get(), n}, sink);
  }
  // A failure past the Ctrl-Z that ended the list lost nothing of it.
  if (!reader.lines().ended_at_ctrl_z() && source.error() != 0) return false;
  reader.Finish(sink);
  return true;
}

CheckedList CheckPass(ByteSource& source) {
  CheckedList checked;
  EntryReader reader;
  NumberCollector collector(&checked.numbers);
  checked.read_whole = ReadWholeList(source, reader, collector);
  return checked;
}

}  // namespace tangocho
