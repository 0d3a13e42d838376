#ifndef TANGOCHO_PLATFORM_SYSTEM_DISK_H_
#define TANGOCHO_PLATFORM_SYSTEM_DISK_H_

#include <memory>
#include <string_view>

#include "platform/disk.h"

namespace tangocho {

// The real disk, through the system's own calls (RawFile for files).
class SystemDisk final : public Disk {
 public:
  [[nodiscard]] int OpenFile(std::string_view path, OpenAccess access,
               std::unique_ptr<DiskFile>* file) override;
  [[nodiscard]] int MakeFolder(std::string_view path) override;
  bool IsFolder(std::string_view path) override;
  [[nodiscard]] int RemoveFile(std::string_view path) override;
  [[nodiscard]] int VisitFolder(std::string_view path,
                                const FolderVisit& each) override;
  // In $TMPDIR (else /tmp), or %TEMP% on Windows.
  [[nodiscard]] int MakeScratchFile(std::unique_ptr<DiskFile>* file) override;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_SYSTEM_DISK_H_
