#ifndef TANGOCHO_PLATFORM_RAW_FILE_H_
#define TANGOCHO_PLATFORM_RAW_FILE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/file_identity.h"
#include "platform/native_path.h"

namespace tangocho {

// The system's own file calls, one each, on one descriptor, with no
// buffering and no policy: the site file layer decides what to call.
// Every call returns 0 or the errno-style error of the failure (on
// Windows the CRT's errno, or EIO where only a Windows error is known).

enum class FileKind {
  kRegular,
  kFifo,   // a named pipe (POSIX only)
  kOther,  // a device, a socket, a directory
};

struct FileFacts {
  FileKind kind = FileKind::kOther;
  std::uint64_t size = 0;  // meaningful for regular files only
  std::optional<FileIdentity> identity;
};

enum class OpenAccess {
  // Read and write, a file made now (mode 0666 less the umask); EEXIST
  // when the name is taken by anything, a dangling symbolic link too.
  kCreateNew,
  // Read and write, made (mode 0666 less the umask) when missing; an
  // existing file keeps its bytes: nothing is ever truncated by opening.
  kReadWriteCreate,
  // An existing file, for writing only. Like any plain write-only open it
  // waits for a reader on a FIFO that has none.
  kWriteOnly,
  // An existing file, for reading only. Never waits, not even on a FIFO
  // without a writer.
  kReadOnly,
};

class RawFile {
 public:
  RawFile() = default;
  ~RawFile();  // closes, dropping any error
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  // Opens `path` (following symbolic links), closing what was open before.
  int Open(const NativePath& path, OpenAccess access);
  bool is_open() const { return fd_ >= 0; }

  // One fstat (Windows: the file type and GetFileInformationByHandle).
  int Inspect(FileFacts* facts) const;

  // Reads up to `size` bytes at `offset`, fewer only at the end of the
  // file; `*got` is how many came.
  int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
             std::size_t* got);
  // Writes all of `bytes` at `offset` of a regular file.
  int WriteAt(std::uint64_t offset, std::string_view bytes);
  // Writes all of `bytes` at the current position (any kind of file).
  int Write(std::string_view bytes);
  // Cuts a regular file to `size` bytes.
  int Cut(std::uint64_t size);

  // Given a FIFO at `path` open for reading and writing, which never waits,
  // puts in its place a write-only opening that behaves as a plain
  // write-only open would have: it waits for a reader when there is none,
  // and a reader already waiting never sees the pipe without a writer (so
  // it never reads a false end of file). POSIX only.
  int ReopenFifoForWriting(const NativePath& path);

  // Closes the file; the error of a close that failed (a delayed write
  // error on some file systems). Nothing to do and 0 when not open.
  int Close();

 private:
  int fd_ = -1;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_RAW_FILE_H_
