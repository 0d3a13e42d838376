#include "platform/list_streams.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tangocho {

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
int StatusOf(std::FILE* stream, FileStatus* status) {
  return _fstat64(_fileno(stream), status);
}
#else
using FileStatus = struct stat;
int StatusOf(std::FILE* stream, FileStatus* status) {
  return fstat(fileno(stream), status);
}
#endif

bool HasType(std::FILE* stream, unsigned type) {
  FileStatus status{};
  return StatusOf(stream, &status) == 0 &&
         (static_cast<unsigned>(status.st_mode) & S_IFMT) == type;
}

#ifdef _WIN32

// A new file in %TEMP% that Windows deletes once it is closed.
std::FILE* MakeTemporaryFile() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH ||
      GetTempFileNameW(folder, L"tgc", 0, name) == 0) {
    errno = ENOENT;
    return nullptr;
  }
  HANDLE handle = CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
      nullptr, CREATE_ALWAYS,
      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DeleteFileW(name);
    errno = EACCES;
    return nullptr;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR);
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  _setmode(fd, _O_BINARY);
  std::FILE* stream = _fdopen(fd, "w+b");
  if (!stream) _close(fd);
  return stream;
}

#else

// A new file in $TMPDIR (else /tmp) with no name left behind: it is gone
// once closed, however the program ends.
std::FILE* MakeTemporaryFile() {
  // Nothing sets the environment while the program runs.
  const char* folder = std::getenv("TMPDIR");  // NOLINT(concurrency-mt-unsafe)
  std::string pattern = folder && *folder ? folder : "/tmp";
  pattern += "/tangocho-list-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  (void)unlink(pattern.c_str());  // should this fail, a file is left in tmp
  std::FILE* stream = fdopen(fd, "w+b");
  if (!stream) {
    int error = errno;
    (void)close(fd);
    errno = error;
  }
  return stream;
}

#endif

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

std::FILE* SpoolToTemporaryFile(std::FILE* in, int* read_error,
                                int* spool_error) {
  *read_error = 0;
  *spool_error = 0;
  errno = 0;
  std::FILE* spool = MakeTemporaryFile();
  if (!spool) {
    *spool_error = errno != 0 ? errno : EIO;
    return nullptr;
  }
  constexpr size_t kBlockSize = size_t{64} * 1024;
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  for (;;) {
    errno = 0;
    size_t n = std::fread(block.get(), 1, kBlockSize, in);
    if (n > 0 && std::fwrite(block.get(), 1, n, spool) != n) {
      *spool_error = errno != 0 ? errno : EIO;
      break;
    }
    if (std::ferror(in)) {
      *read_error = errno != 0 ? errno : EIO;
      break;
    }
    if (n == 0) break;
  }
  if (*read_error == 0 && *spool_error == 0 &&
      (std::fflush(spool) != 0 || SeekTo(spool, 0) != 0)) {
    *spool_error = errno != 0 ? errno : EIO;
  }
  if (*read_error != 0 || *spool_error != 0) {
    (void)std::fclose(spool);  // a copy that is no longer wanted
    return nullptr;
  }
  return spool;
}

}  // namespace tangocho
