/*
 * Carries out disk requests through operating system calls, converting each path to its native
 * form first. Failures come back as errno-style numbers and success as 0, except that IsFolder
 * folds every failure into false. Opened and scratch files both reach the caller as a RawFile,
 * which owns the descriptor and closes it when destroyed. Folder work has one version for Windows
 * and one for POSIX, and no state is kept between calls.
 */
#include "platform/system_disk.h"

#include <cerrno>
#include <optional>

#include "platform/native_path.h"
#include "platform/raw_file.h"
#include "platform/temporary_file.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/windows_text.h"
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tangocho {

int SystemDisk::OpenFile(std::string_view path, OpenAccess access,
                         std::unique_ptr<DiskFile>* file) {
  std::optional<NativePath> native = ToNativePath(path);
  if (!native) return EILSEQ;
  auto opened = std::make_unique<RawFile>();
  // On failure `*file` keeps what it held, since it is assigned only after a successful open.
  if (int error = opened->Open(*native, access)) return error;
  *file = std::move(opened);
  return 0;
}

int SystemDisk::MakeScratchFile(std::unique_ptr<DiskFile>* file) {
  int fd = -1;
  if (int error = MakeTemporaryFile(&fd)) return error;
  auto scratch = std::make_unique<RawFile>();
  // From here the RawFile closes the descriptor; a scratch file has no name, so that close also
  // ends the file.
  scratch->Adopt(fd);
  *file = std::move(scratch);
  return 0;
}

#ifdef _WIN32

int SystemDisk::MakeFolder(std::string_view path) {
  std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return EILSEQ;
  return _wmkdir(wide->c_str()) == 0 ? 0 : errno;
}

bool SystemDisk::IsFolder(std::string_view path) {
  std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return false;
  DWORD attributes = GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int SystemDisk::RemoveFile(std::string_view path) {
  std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return EILSEQ;
  return _wunlink(wide->c_str()) == 0 ? 0 : errno;
}

int SystemDisk::VisitFolder(std::string_view path, const FolderVisit& each) {
  std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return EILSEQ;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((*wide + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // No matching entry counts as an empty folder, so the visit succeeds without calling `each`;
    // other failures all become ENOENT.
    return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : ENOENT;
  }
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") each(Utf8FromWide(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return 0;
}

#else

int SystemDisk::MakeFolder(std::string_view path) {
  const NativePath native(path);
  return mkdir(native.c_str(), 0777) == 0 ? 0 : errno;
}

bool SystemDisk::IsFolder(std::string_view path) {
  const NativePath native(path);
  struct stat status {};
  // stat follows symbolic links, so a link to a folder counts as a folder, while a dangling link
  // gives false.
  return stat(native.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int SystemDisk::RemoveFile(std::string_view path) {
  const NativePath native(path);
  return unlink(native.c_str()) == 0 ? 0 : errno;
}

int SystemDisk::VisitFolder(std::string_view path, const FolderVisit& each) {
  const NativePath native(path);
  DIR* folder = opendir(native.c_str());
  if (!folder) return errno;
  // One thread reads the folder; readdir_r is deprecated in its favour.
  for (;;) {
    // Set before every call: only readdir's own error may end the read,
    // not one that `each` left behind.
    errno = 0;
    // cppcheck-suppress readdirCalled
    const dirent* entry = readdir(folder);  // NOLINT(concurrency-mt-unsafe)
    if (!entry) break;
    const std::string_view name = entry->d_name;
    // The view points into readdir's entry, which the next call may overwrite, so `each` must copy
    // a name it wants to keep.
    if (name != "." && name != "..") each(name);
  }
  // Still 0 if the entries simply ran out; saved now because closedir may change errno.
  const int error = errno;
  (void)closedir(folder);  // only read
  return error;
}

#endif

}  // namespace tangocho
