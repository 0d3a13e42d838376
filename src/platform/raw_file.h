#ifndef TANGOCHO_PLATFORM_RAW_FILE_H_
#define TANGOCHO_PLATFORM_RAW_FILE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/disk.h"
#include "platform/native_path.h"

namespace tangocho {

// A file of the real disk: the system's own file calls, one each, on one
// descriptor, with no buffering (on Windows the CRT's descriptors, with
// the CRT's errno, or EIO where only a Windows error is known).
class RawFile final : public DiskFile {
 public:
  RawFile() = default;
  ~RawFile() override;
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  // Opens `path`, closing what was open before. A symbolic link at the
  // path's last part is not followed: ELOOP.
  [[nodiscard]] int Open(const NativePath& path, OpenAccess access);
  // Takes over the open descriptor `fd`, closing what was open before.
  void Adopt(int fd) {
    (void)Close();
    fd_ = fd;
  }

  [[nodiscard]] int Inspect(FileFacts* facts) const override;
  [[nodiscard]] int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
             std::size_t* got) override;
  [[nodiscard]] int WriteAt(std::uint64_t offset, std::string_view bytes) override;
  [[nodiscard]] int Write(std::string_view bytes) override;
  [[nodiscard]] int Cut(std::uint64_t size) override;
  // POSIX only; Windows has no FIFOs among its files.
  [[nodiscard]] int ReopenFifoForWriting(std::string_view path) override;
  [[nodiscard]] int Close() override;

 private:
  int fd_ = -1;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_RAW_FILE_H_
