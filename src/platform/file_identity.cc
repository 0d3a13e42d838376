/*
 * Identifies a file from the handle or descriptor already open behind a stream, so no path is
 * looked up again and a rename in between changes nothing.
 */
#include "platform/file_identity.h"

#ifdef _WIN32

#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tangocho {

std::optional<FileIdentity> IdentityOf(std::FILE* stream) {
  auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  BY_HANDLE_FILE_INFORMATION info;
  if (handle == INVALID_HANDLE_VALUE ||
      !GetFileInformationByHandle(handle, &info)) {
    return std::nullopt;
  }
  // The high half is widened before the shift, as 32 bits cannot be shifted by 32; high 1 and low
  // 2 give 0x100000002.
  return FileIdentity{
      info.dwVolumeSerialNumber,
      (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace tangocho

#else

#include <sys/stat.h>

namespace tangocho {

std::optional<FileIdentity> IdentityOf(std::FILE* stream) {
  struct stat facts {};
  if (fstat(fileno(stream), &facts) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(facts.st_dev),
                      static_cast<std::uint64_t>(facts.st_ino)};
}

}  // namespace tangocho

#endif
