/*
 * Creates a scratch file and hands back its descriptor, arranging the removal at creation: Windows
 * deletes the file when its last handle closes, POSIX unlinks the name while the descriptor stays
 * open.
 */
#include "platform/temporary_file.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tangocho {

#ifdef _WIN32

int MakeTemporaryFile(int* fd) {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH ||
      GetTempFileNameW(folder, L"tgc", 0, name) == 0) {
    return ENOENT;
  }
  HANDLE handle = CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
      nullptr, CREATE_ALWAYS,
      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // GetTempFileNameW has already created an empty file under this name, so it must be removed by
    // hand.
    DeleteFileW(name);
    return EACCES;
  }
  *fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                        _O_RDWR | _O_BINARY | _O_NOINHERIT);
  if (*fd < 0) {
    // Closing the handle also deletes the file.
    CloseHandle(handle);
    return EMFILE;
  }
  return 0;
}

#else

int MakeTemporaryFile(int* fd) {
  // Nothing sets the environment while the program runs.
  const char* folder = std::getenv("TMPDIR");  // NOLINT(concurrency-mt-unsafe)
  std::string pattern = folder && *folder ? folder : "/tmp";
  // mkostemp overwrites the X's in place, so the string must be writable, and unlink then sees the
  // real name.
  pattern += "/tangocho-XXXXXX";
  *fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (*fd < 0) return errno;
  (void)unlink(pattern.c_str());  // should this fail, a file is left in tmp
  return 0;
}

#endif

}  // namespace tangocho
