#include "wordlist/list_passes.h"

#include <memory>
#include <optional>
#include <string>

namespace tangocho {

namespace {

constexpr size_t kBlockSize = size_t{64} * 1024;

class NumberCollector : public EntrySink {
 public:
  explicit NumberCollector(EntrySink* also) : also_(also) {}
  void OnEntry(const ListEntry& entry) override {
    numbers.push_back(entry.fields.number);
    if (also_) also_->OnEntry(entry);
  }
  NumberList numbers;

 private:
  EntrySink* also_;
};

// How the number pass reads the list: as the page pass will, with what
// else sees the entries.
struct PassReading {
  const ListFormat& format;
  FieldText text;
  EntrySinksByEncoding* also;
};

// One way of reading the list in the number pass, with what it found.
struct Reading {
  Reading(ListEncoding encoding, const PassReading& how)
      : reader(encoding, how.format, how.text),
        numbers(how.also ? &how.also->For(encoding) : nullptr) {}
  void Feed(std::string_view raw) {
    if (!reader.ended()) reader.Feed(raw, numbers);
  }
  EntryReader reader;
  NumberCollector numbers;
};

ListNumbers Listed(bool read_whole, Reading& reading) {
  ListNumbers listed;
  listed.read_whole = read_whole;
  listed.encoding = reading.reader.encoding();
  listed.numbers = std::move(reading.numbers.numbers);
  return listed;
}

// The first bytes of a list, enough to tell whether a byte order mark
// starts it; fewer only when the list is that short or a read failed,
// which `source_ended` then tells.
std::string ReadHead(ByteSource& source, char* block, bool* source_ended) {
  std::string head;
  while (head.size() < 3) {
    size_t n = source.Read(block, kBlockSize);
    if (n == 0) {
      *source_ended = true;
      break;
    }
    head.append(block, n);
  }
  return head;
}

// Reads the list through `reader`, `head` (its bytes already read) first;
// `source_ended` says that reading them found the end. A source that once
// reported its end (a terminal or a pipe, say) is never asked again, so
// every entry is handed out exactly once.
bool ReadOn(ByteSource& source, std::string_view head, bool source_ended,
            char* block, EntryReader& reader, EntrySink& sink) {
  if (!head.empty()) reader.Feed(head, sink);
  while (!source_ended && !reader.ended()) {
    size_t n = source.Read(block, kBlockSize);
    if (n == 0) break;
    reader.Feed({block, n}, sink);
  }
  // A failure past the Ctrl-Z that ended the list lost nothing of it.
  if (!reader.ended() && source.error() != 0) return false;
  reader.Finish(sink);
  return true;
}

// A list with no byte order mark, read both as Shift_JIS and as UTF-8 for
// as long as its bytes allow UTF-8. While they do, the Shift_JIS reading
// holds back the list's first bytes, up to kHeldBytes, and takes them only
// once UTF-8 is ruled out (or they grow past that), so a UTF-8 list of
// that size is never read as Shift_JIS at all. Either reading takes the
// same bytes in the same order, so what it finds does not change.
class UnmarkedReadings {
 public:
  explicit UnmarkedReadings(const PassReading& how)
      : as_bytes_(ListEncoding::kShiftJis, how),
        as_utf8_(std::in_place, ListEncoding::kUtf8, how) {}

  void Feed(std::string_view raw) {
    if (as_utf8_) {
      detector_.Feed(raw);
      if (detector_.ruled_out()) {
        as_utf8_.reset();
      } else {
        as_utf8_->Feed(raw);
      }
    }
    if (as_utf8_ && holding_ && held_.size() + raw.size() <= kHeldBytes) {
      held_.append(raw);
      return;
    }
    CatchUp();
    as_bytes_.Feed(raw);
  }

  // True once a Ctrl-Z has ended the list, which it does alike for both
  // readings, at the same byte.
  bool ended() const {
    return as_bytes_.reader.ended() || (as_utf8_ && as_utf8_->reader.ended());
  }

  // The reading the list's bytes call for, read to its end; the Shift_JIS
  // one, not read whole, when a read failed with `error` before a Ctrl-Z
  // ended the list.
  ListNumbers Finish(int error) {
    if (error != 0 && !ended()) return Listed(false, as_bytes_);
    if (as_utf8_ && detector_.Finish()) {
      as_utf8_->reader.Finish(as_utf8_->numbers);
      return Listed(true, *as_utf8_);
    }
    CatchUp();
    as_bytes_.reader.Finish(as_bytes_.numbers);
    return Listed(true, as_bytes_);
  }

 private:
  static constexpr size_t kHeldBytes = size_t{1} << 20;

  // The Shift_JIS reading takes the bytes it held back, and holds no more.
  // It takes them a block at a time, as they were read: its buffers then
  // grow as they would have, and a huge cell leaves the allocator holding
  // no more memory than it did (taken at once, a fifth more).
  void CatchUp() {
    holding_ = false;
    if (held_.empty()) return;
    for (size_t at = 0; at < held_.size(); at += kBlockSize) {
      as_bytes_.Feed(std::string_view(held_).substr(at, kBlockSize));
    }
    std::string().swap(held_);
  }

  Reading as_bytes_;
  std::optional<Reading> as_utf8_;
  Utf8Detector detector_;
  std::string held_;  // what the Shift_JIS reading has not taken yet
  bool holding_ = true;
};

// Reads a list with no byte order mark both as Shift_JIS and as UTF-8,
// and keeps the reading that the list's bytes call for.
ListNumbers ReadUnmarked(ByteSource& source, const PassReading& how,
                         std::string_view head, bool source_ended,
                         char* block) {
  UnmarkedReadings readings(how);
  readings.Feed(head);
  while (!source_ended && !readings.ended()) {
    size_t n = source.Read(block, kBlockSize);
    if (n == 0) break;
    readings.Feed({block, n});
  }
  return readings.Finish(source.error());
}

}  // namespace

bool ReadWholeList(ByteSource& source, EntryReader& reader, EntrySink& sink) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  return ReadOn(source, "", false, block.get(), reader, sink);
}

ListNumbers NumberPass(ByteSource& source, const EncodingChoice& choice,
                       const ListFormat& format, FieldText text,
                       EntrySinksByEncoding* also) {
  const PassReading how{format, text, also};
  if (choice.named) {
    Reading reading(*choice.named, how);
    bool read_whole = ReadWholeList(source, reading.reader, reading.numbers);
    return Listed(read_whole, reading);
  }
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  bool source_ended = false;
  std::string head = ReadHead(source, block.get(), &source_ended);
  if (head.size() < 3 && source.error() != 0) {
    Reading reading(ListEncoding::kShiftJis, how);
    return Listed(false, reading);
  }
  MarkSniff sniff = SniffByteOrderMark(head, true);
  if (!sniff.mark) {
    return ReadUnmarked(source, how, head, source_ended, block.get());
  }

  Reading reading(sniff.mark->encoding, how);
  bool read_whole = ReadOn(source, head, source_ended, block.get(),
                           reading.reader, reading.numbers);
  return Listed(read_whole, reading);
}

}  // namespace tangocho
