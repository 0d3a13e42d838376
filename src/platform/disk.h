#ifndef TANGOCHO_PLATFORM_DISK_H_
#define TANGOCHO_PLATFORM_DISK_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_identity.h"

namespace tangocho {

// The file calls a site's files are made with, one call each and no
// policy: the site file layer decides what to call. The program writes
// through the real disk (SystemDisk); tests hand the site builder one in
// memory. Every call returns 0 or the errno-style error of the failure,
// which messages print with the system's reason.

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

// One open file. Closing it twice, or a file that failed to open, does
// nothing and gives 0; the destructor closes it, dropping any error.
class DiskFile {
 public:
  virtual ~DiskFile() = default;

  // What the file is, from the open file itself (one fstat).
  [[nodiscard]] virtual int Inspect(FileFacts* facts) const = 0;
  // Reads up to `size` bytes at `offset`, fewer only at the end of the
  // file; `*got` is how many came.
  [[nodiscard]] virtual int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                     std::size_t* got) = 0;
  // Writes all of `bytes` at `offset` of a regular file.
  [[nodiscard]] virtual int WriteAt(std::uint64_t offset, std::string_view bytes) = 0;
  // Writes all of `bytes` at the current position (any kind of file).
  [[nodiscard]] virtual int Write(std::string_view bytes) = 0;
  // Cuts a regular file to `size` bytes.
  [[nodiscard]] virtual int Cut(std::uint64_t size) = 0;
  // Given a FIFO, found at `path`, open for reading and writing (which
  // never waits), puts in its place a write-only opening that behaves as
  // a plain write-only open would have: it waits for a reader when there
  // is none, and a reader already waiting never sees the pipe without a
  // writer (so it never reads a false end of file).
  [[nodiscard]] virtual int ReopenFifoForWriting(std::string_view path) = 0;
  // The error of a close that failed (a delayed write error on some file
  // systems).
  [[nodiscard]] virtual int Close() = 0;
};

// Takes one name of what a folder holds.
using FolderVisit = std::function<void(std::string_view name)>;

// Paths are UTF-8 bytes, as messages show them (on POSIX systems any
// bytes; Windows turns them into UTF-16 and refuses what is not UTF-8
// with EILSEQ). A symbolic link in the folders of a path is followed; one
// at its last part is not: OpenFile refuses it with ELOOP, so a file of
// the site is never written through a link to somewhere else.
class Disk {
 public:
  virtual ~Disk() = default;

  // Opens the file at `path`; `*file` is set only on success.
  [[nodiscard]] virtual int OpenFile(std::string_view path, OpenAccess access,
                       std::unique_ptr<DiskFile>* file) = 0;
  // Makes one folder, its parent being there (mode 0777 less the umask).
  [[nodiscard]] virtual int MakeFolder(std::string_view path) = 0;
  // True when `path` is a folder, or a link to one.
  virtual bool IsFolder(std::string_view path) = 0;
  // Removes the file at `path` (a symbolic link itself, not what it
  // leads to).
  [[nodiscard]] virtual int RemoveFile(std::string_view path) = 0;
  // Hands `each` the name of everything in the folder at `path` ("." for
  // the current folder), one at a time and in no order, "." and ".." left
  // out; a folder of many thousand pages is never held as a list.
  // Nothing may be removed from the folder while it is read.
  [[nodiscard]] virtual int VisitFolder(std::string_view path,
                                        const FolderVisit& each) = 0;

  // A new, empty file with no name for what a run keeps aside while it
  // works; it is gone once closed. `*file` is set only on success.
  [[nodiscard]] virtual int MakeScratchFile(std::unique_ptr<DiskFile>* file) = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_DISK_H_
