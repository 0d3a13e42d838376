#include "platform/folder_lock.h"

#include <cwchar>
#include <optional>

#include "platform/native_path.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tangocho {

#ifdef _WIN32

namespace {

// The mutex's name: the folder's identity, which every path to it shares.
std::optional<std::wstring> MutexNameOf(const std::wstring& path) {
  HANDLE folder = CreateFileW(
      path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(folder, &info) != 0;
  CloseHandle(folder);
  if (!known) return std::nullopt;
  wchar_t name[96];
  (void)std::swprintf(name, sizeof name / sizeof name[0],
                      L"Local\\tangocho-folder-%08lx-%08lx%08lx",
                      static_cast<unsigned long>(info.dwVolumeSerialNumber),
                      static_cast<unsigned long>(info.nFileIndexHigh),
                      static_cast<unsigned long>(info.nFileIndexLow));
  return std::wstring(name);
}

}  // namespace

FolderLock::FolderLock(const std::string& utf8_path,
                       const std::function<void()>& on_wait) {
  std::optional<NativePath> path = ToNativePath(utf8_path);
  if (!path) return;
  std::optional<std::wstring> name = MutexNameOf(*path);
  if (!name) return;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name->c_str());
  if (!mutex) return;
  DWORD waited = WaitForSingleObject(mutex, 0);
  if (waited == WAIT_TIMEOUT) {
    on_wait();
    waited = WaitForSingleObject(mutex, INFINITE);
  }
  // An abandoned mutex (a run that was killed) is handed over all the same.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return;
  }
  mutex_ = mutex;
}

FolderLock::~FolderLock() {
  if (!mutex_) return;
  ReleaseMutex(static_cast<HANDLE>(mutex_));
  CloseHandle(static_cast<HANDLE>(mutex_));
}

#else

namespace {

// flock, retried when a signal interrupts the wait.
[[nodiscard]] int Flock(int fd, int operation) {
  int result;
  do {
    result = flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

FolderLock::FolderLock(const std::string& utf8_path,
                       const std::function<void()>& on_wait) {
  const int fd = open(utf8_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int taken = Flock(fd, LOCK_EX | LOCK_NB);
  if (taken != 0 && errno == EWOULDBLOCK) {
    on_wait();
    taken = Flock(fd, LOCK_EX);
  }
  // Any other failure (ENOLCK, EOPNOTSUPP, EBADF on file systems that
  // have no locks) leaves the run to go on unlocked, as before locks.
  if (taken != 0) {
    (void)close(fd);
    return;
  }
  fd_ = fd;
}

FolderLock::~FolderLock() {
  // Closing the folder's only descriptor releases the lock.
  if (fd_ >= 0) (void)close(fd_);
}

#endif

}  // namespace tangocho
