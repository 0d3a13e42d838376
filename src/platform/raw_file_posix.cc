// RawFile on POSIX systems: open, fstat, pread, pwrite, write, ftruncate
// and close, each called once per request unless interrupted or short.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/raw_file.h"

namespace tangocho {

namespace {

// O_NOCTTY: a terminal named like a page must not become our controlling
// terminal. O_CLOEXEC: no program we might start inherits the file.
// O_NOFOLLOW: a page that is a symbolic link fails with ELOOP rather than
// have its bytes land wherever the link points.
constexpr int kCommonFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;

int FlagsFor(OpenAccess access) {
  switch (access) {
    case OpenAccess::kCreateNew:
      return O_RDWR | O_CREAT | O_EXCL | kCommonFlags;
    case OpenAccess::kReadWriteCreate:
      return O_RDWR | O_CREAT | kCommonFlags;
    case OpenAccess::kWriteOnly:
      return O_WRONLY | kCommonFlags;
    case OpenAccess::kReadOnly:
      // O_NONBLOCK only matters for a FIFO, which then opens at once.
      return O_RDONLY | O_NONBLOCK | kCommonFlags;
  }
  return O_RDONLY | kCommonFlags;
}

// open(2), retried when a signal interrupts a wait (on a FIFO).
[[nodiscard]] int OpenDescriptor(const NativePath& path, int flags) {
  int fd;
  do {
    fd = open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

RawFile::~RawFile() { (void)Close(); }

int RawFile::Open(const NativePath& path, OpenAccess access) {
  (void)Close();
  fd_ = OpenDescriptor(path, FlagsFor(access));
  return fd_ < 0 ? errno : 0;
}

int RawFile::Inspect(FileFacts* facts) const {
  struct stat status {};
  if (fstat(fd_, &status) != 0) return errno;
  if (S_ISREG(status.st_mode)) {
    facts->kind = FileKind::kRegular;
  } else if (S_ISFIFO(status.st_mode)) {
    facts->kind = FileKind::kFifo;
  } else {
    facts->kind = FileKind::kOther;
  }
  facts->size = static_cast<std::uint64_t>(status.st_size);
  facts->identity = FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                                 static_cast<std::uint64_t>(status.st_ino)};
  return 0;
}

int RawFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                    std::size_t* got) {
  *got = 0;
  while (*got < size) {
    ssize_t n = pread(fd_, buffer + *got, size - *got,
                      static_cast<off_t>(offset + *got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;  // the end of the file
    *got += static_cast<std::size_t>(n);
  }
  return 0;
}

int RawFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = pwrite(fd_, bytes.data(), bytes.size(),
                       static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // no progress and no reason: do not spin
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
  return 0;
}

int RawFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int RawFile::Cut(std::uint64_t size) {
  int result;
  do {
    result = ftruncate(fd_, static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

int RawFile::ReopenFifoForWriting(std::string_view utf8_path) {
  const NativePath path(utf8_path);
  // While our read-write opening stands, we are a reader ourselves, so
  // this write-only open returns at once and the pipe never loses its
  // last writer under a reader that is already there.
  int writer = OpenDescriptor(path, O_WRONLY | kCommonFlags);
  if (writer < 0) return errno;
  (void)close(fd_);  // nothing was written through it
  fd_ = writer;
  // Is anyone else reading? A non-blocking write-only open fails with
  // ENXIO exactly when the FIFO has no reader.
  int probe = OpenDescriptor(path, O_WRONLY | O_NONBLOCK | kCommonFlags);
  if (probe >= 0) {
    (void)close(probe);
    return 0;
  }
  if (errno != ENXIO) return 0;  // cannot tell: keep the writer we have
  // Nobody reads yet: wait for a reader as a plain write-only open does,
  // rather than have the first write fail on a pipe with no reader.
  (void)close(fd_);
  fd_ = OpenDescriptor(path, O_WRONLY | kCommonFlags);
  return fd_ < 0 ? errno : 0;
}

int RawFile::Close() {
  if (fd_ < 0) return 0;
  // The descriptor is released even when close reports an error, so it is
  // never retried (on Linux a retry could close another file).
  int result = close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

}  // namespace tangocho

#endif  // !_WIN32
