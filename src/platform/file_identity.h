#ifndef TANGOCHO_PLATFORM_FILE_IDENTITY_H_
#define TANGOCHO_PLATFORM_FILE_IDENTITY_H_

#include <cstdint>
#include <cstdio>
#include <optional>

namespace tangocho {

// What tells one file from another whatever name reaches it (a hard link,
// a symbolic link, `sub/../name`): the device and inode number on POSIX
// systems; on Windows the volume serial number and the file index.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file open as `stream` (the word list); nullopt when
// the system cannot tell it (then no site file is taken for the list).
std::optional<FileIdentity> IdentityOf(std::FILE* stream);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_FILE_IDENTITY_H_
