#ifndef TANGOCHO_SITE_ROW_SPOOL_H_
#define TANGOCHO_SITE_ROW_SPOOL_H_

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace tangocho {

// The rows of a page that lists every entry, kept aside while the page
// pass writes the entries' own pages, and handed over once they are all
// known. Up to 256 KiB of them stays in memory (the rows of a thousand
// entries or so, which then never touch a disk); past that they go to a
// scratch file of the disk 256 KiB at a time, so memory does not grow
// with the list: a run keeps five of these at once, and a few MiB of
// rows held back would be most of its memory. Where no scratch file can
// be made or written, the rest is kept in memory.
class RowSpool {
 public:
  // The buffer is made as large as the rows it keeps at once, and a page's
  // room beside them, so the rows never have it grown and copied. A short
  // list touches only the start of it.
  explicit RowSpool(Disk& disk) : disk_(disk) {
    pending_.reserve(kKeptBytes + kRowRoom);
  }

  // Where the next rows are appended.
  std::string& rows() { return pending_; }
  // Sends the rows appended so far to the scratch file once they fill the
  // memory they may take.
  void Spill();

  // How many bytes of rows it holds, wherever they are.
  uint64_t size() const { return spilled_ + kept_.size() + pending_.size(); }

  // Hands every row kept, in order, to `take(std::string_view block)`.
  // Returns 0, or the error of a scratch file that could not be read back.
  template <typename Take>
  [[nodiscard]] int HandOver(Take take);

 private:
  static constexpr size_t kBlockBytes = size_t{64} * 1024;  // read back
  static constexpr size_t kKeptBytes = size_t{256} * 1024;
  static constexpr size_t kRowRoom = size_t{64} * 1024;
  // What the rows' buffer may keep from one block of rows to the next:
  // more than it is made with, less than a huge row makes it.
  static constexpr size_t kReusedCapacity = 4 * kKeptBytes;
  void Keep(std::string_view block);

  Disk& disk_;
  std::unique_ptr<DiskFile> scratch_;
  bool scratch_tried_ = false;
  uint64_t spilled_ = 0;  // the bytes on the scratch file
  std::string kept_;      // what could not go there
  std::string pending_;
};

template <typename Take>
int RowSpool::HandOver(Take take) {
  std::string block(spilled_ < kBlockBytes ? spilled_ : kBlockBytes, '\0');
  for (uint64_t offset = 0; offset < spilled_; offset += block.size()) {
    const size_t want =
        spilled_ - offset < block.size() ? spilled_ - offset : block.size();
    size_t got = 0;
    if (int error = scratch_->ReadAt(offset, block.data(), want, &got)) {
      return error;
    }
    if (got != want) return EIO;  // the scratch file lost bytes
    take(std::string_view(block.data(), got));
  }
  take(std::string_view(kept_));
  take(std::string_view(pending_));
  return 0;
}

}  // namespace tangocho

#endif  // TANGOCHO_SITE_ROW_SPOOL_H_
