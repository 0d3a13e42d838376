/*
 * Tells what kind of file a stream is, finds and sets its position, and copies a stream into a
 * temporary file. The copy runs block by block until the input ends, the limit is passed or a call
 * fails; only a complete copy is handed back, rewound, for the caller to close.
 */
#include "platform/list_streams.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <memory>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/temporary_file.h"

namespace tangocho {

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
[[nodiscard]] int StatusOf(std::FILE* stream, FileStatus* status) {
  return _fstat64(_fileno(stream), status);
}
#else
using FileStatus = struct stat;
[[nodiscard]] int StatusOf(std::FILE* stream, FileStatus* status) {
  return fstat(fileno(stream), status);
}
#endif

bool HasType(std::FILE* stream, unsigned type) {
  FileStatus status{};
  return StatusOf(stream, &status) == 0 &&
         (static_cast<unsigned>(status.st_mode) & S_IFMT) == type;
}

// A new temporary file as a stream, or nullptr with errno set.
std::FILE* OpenTemporaryStream() {
  int fd = -1;
  if (int error = MakeTemporaryFile(&fd)) {
    errno = error;
    return nullptr;
  }
#ifdef _WIN32
  std::FILE* stream = _fdopen(fd, "w+b");
  if (!stream) _close(fd);
#else
  std::FILE* stream = fdopen(fd, "w+b");
  if (!stream) {
    // Closing the descriptor may overwrite errno, so the reason fdopen failed is kept across it.
    int error = errno;
    (void)close(fd);
    errno = error;
  }
#endif
  return stream;
}

}  // namespace

bool IsRegularFile(std::FILE* stream) { return HasType(stream, S_IFREG); }

bool IsFolder(std::FILE* stream) { return HasType(stream, S_IFDIR); }

#ifdef _WIN32
long long PositionOf(std::FILE* stream) { return _ftelli64(stream); }
int SeekTo(std::FILE* stream, long long position) {
  return _fseeki64(stream, position, SEEK_SET);
}
#else
long long PositionOf(std::FILE* stream) { return ftello(stream); }
int SeekTo(std::FILE* stream, long long position) {
  return fseeko(stream, static_cast<off_t>(position), SEEK_SET);
}
#endif

ListCopy SpoolToTemporaryFile(std::FILE* in, std::uint64_t most_bytes) {
  ListCopy result;
  errno = 0;
  std::FILE* spool = OpenTemporaryStream();
  if (!spool) {
    result.spool_error = errno != 0 ? errno : EIO;
    return result;
  }
  constexpr size_t kBlockSize = size_t{64} * 1024;
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  std::uint64_t copied = 0;
  for (;;) {
    errno = 0;
    size_t n = std::fread(block.get(), 1, kBlockSize, in);
    copied += n;
    // Checked before the block is written, so the spool never holds more than most_bytes. With a
    // limit of 100000, a second full block makes 131072 and ends the copy; a list of exactly
    // 100000 bytes passes.
    if (copied > most_bytes) {
      result.too_long = true;
      break;
    }
    if (n > 0 && std::fwrite(block.get(), 1, n, spool) != n) {
      result.spool_error = errno != 0 ? errno : EIO;
      break;
    }
    // fread comes back short both at the end and on an error, so the error is asked for before a
    // count of 0 is taken as the end.
    if (std::ferror(in)) {
      result.read_error = errno != 0 ? errno : EIO;
      break;
    }
    if (n == 0) break;
  }
  const bool failed =
      result.too_long || result.read_error != 0 || result.spool_error != 0;
  // Bytes still buffered may meet a full disk only at this flush, so its failure spoils the copy
  // too.
  if (!failed && (std::fflush(spool) != 0 || SeekTo(spool, 0) != 0)) {
    result.spool_error = errno != 0 ? errno : EIO;
  }
  if (failed || result.spool_error != 0) {
    (void)std::fclose(spool);  // a copy that is no longer wanted
    return result;
  }
  result.copy = spool;
  return result;
}

}  // namespace tangocho
