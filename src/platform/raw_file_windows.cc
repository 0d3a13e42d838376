// RawFile on Windows, through the C runtime's descriptors in binary mode:
// _wopen, GetFileInformationByHandle on the descriptor's handle, _lseeki64
// with _read and _write, _chsize_s and _close.
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/raw_file.h"

namespace tangocho {

namespace {

// The most handed to one _read or _write, whose count is an unsigned int
// and whose result an int.
constexpr std::size_t kMostPerCall = 1u << 30;

int FlagsFor(OpenAccess access) {
  // _O_NOINHERIT: no program we might start inherits the file.
  constexpr int kCommonFlags = _O_BINARY | _O_NOINHERIT;
  switch (access) {
    case OpenAccess::kCreateNew:
      return _O_RDWR | _O_CREAT | _O_EXCL | kCommonFlags;
    case OpenAccess::kReadWriteCreate:
      return _O_RDWR | _O_CREAT | kCommonFlags;
    case OpenAccess::kWriteOnly:
      return _O_WRONLY | kCommonFlags;
    case OpenAccess::kReadOnly:
      return _O_RDONLY | kCommonFlags;
  }
  return _O_RDONLY | kCommonFlags;
}

// True when `path` is a symbolic link (a reparse point of the symbolic
// link kind; other reparse points, such as cloud files' placeholders,
// are files like any other).
bool IsSymbolicLink(const NativePath& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return false;
  }
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return found.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

bool IsFolder(const NativePath& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

[[nodiscard]] int Seek(int fd, std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(LLONG_MAX)) return EINVAL;
  return _lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0 ? errno
                                                                     : 0;
}

}  // namespace

RawFile::~RawFile() { (void)Close(); }

int RawFile::Open(const NativePath& path, OpenAccess access) {
  (void)Close();
  // _wopen follows links; a page that is one is refused before, as
  // O_NOFOLLOW refuses it on POSIX systems.
  if (IsSymbolicLink(path)) return ELOOP;
  // The default sharing (_SH_DENYNO) lets the file be opened while the word
  // list or another program holds it open too, as on POSIX systems.
  fd_ = _wopen(path.c_str(), FlagsFor(access), _S_IREAD | _S_IWRITE);
  if (fd_ >= 0) return 0;
  int error = errno;
  // Windows refuses to open a folder as a file with "access denied"; say
  // what is in the way, as POSIX systems do.
  if (error == EACCES && IsFolder(path)) return EISDIR;
  return error;
}

int RawFile::Inspect(FileFacts* facts) const {
  auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  if (handle == INVALID_HANDLE_VALUE) return EBADF;
  facts->kind = FileKind::kOther;
  facts->size = 0;
  facts->identity.reset();
  // Devices (NUL, CON) and pipes are written as they come; only disk files
  // have an identity, a size and bytes to compare.
  if (GetFileType(handle) != FILE_TYPE_DISK) return 0;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return EIO;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  facts->kind = FileKind::kRegular;
  facts->size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  facts->identity = FileIdentity{
      info.dwVolumeSerialNumber,
      (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
  return 0;
}

int RawFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                    std::size_t* got) {
  *got = 0;
  if (int error = Seek(fd_, offset)) return error;
  while (*got < size) {
    std::size_t want = size - *got;
    if (want > kMostPerCall) want = kMostPerCall;
    int n = _read(fd_, buffer + *got, static_cast<unsigned>(want));
    if (n < 0) return errno;
    if (n == 0) break;  // the end of the file
    *got += static_cast<std::size_t>(n);
  }
  return 0;
}

int RawFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  if (int error = Seek(fd_, offset)) return error;
  return Write(bytes);
}

int RawFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t want = bytes.size() < kMostPerCall ? bytes.size() : kMostPerCall;
    int n = _write(fd_, bytes.data(), static_cast<unsigned>(want));
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // what a short write to a disk file means
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int RawFile::Cut(std::uint64_t size) {
  if (size > static_cast<std::uint64_t>(LLONG_MAX)) return EINVAL;
  return _chsize_s(fd_, static_cast<long long>(size));
}

int RawFile::ReopenFifoForWriting(std::string_view) {
  // Windows has no FIFOs among its files; Inspect never reports one.
  return ENOSYS;
}

int RawFile::Close() {
  if (fd_ < 0) return 0;
  int result = _close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

}  // namespace tangocho

#endif  // _WIN32
