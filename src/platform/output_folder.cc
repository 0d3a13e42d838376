#include "platform/output_folder.h"

#include <cerrno>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <direct.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace tangocho {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
bool IsSeparator(char c) { return c == '/' || c == '\\'; }
#else
constexpr char kSeparator = '/';
bool IsSeparator(char c) { return c == '/'; }
#endif

// True when a name can follow `path` with no separator added: the path
// ends in one already (or, on Windows, is a bare drive such as `C:`,
// whose files are named `C:name`).
bool EndsOpen(const std::string& path) {
  if (!path.empty() && IsSeparator(path.back())) return true;
#ifdef _WIN32
  if (path.size() == 2 && path[1] == ':') return true;
#endif
  return false;
}

// The folder that holds `path`, or an empty string when the path has no
// folder part to make (a single name, or a root).
std::string ParentOf(std::string path) {
  while (!path.empty() && IsSeparator(path.back())) path.pop_back();
  while (!path.empty() && !IsSeparator(path.back())) path.pop_back();
  while (path.size() > 1 && IsSeparator(path.back())) path.pop_back();
  // A root ("/", "C:\") or a bare drive is there or cannot be made.
  if (path.size() == 1 && IsSeparator(path[0])) return std::string();
#ifdef _WIN32
  if (path.size() <= 3 && path.size() >= 2 && path[1] == ':') {
    return std::string();
  }
#endif
  return path;
}

#ifdef _WIN32

// 0, or the error; EILSEQ when the path is not UTF-8.
int MakeOneFolder(const std::string& path) {
  std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return EILSEQ;
  return _wmkdir(wide->c_str()) == 0 ? 0 : errno;
}

bool IsFolder(const std::string& path) {
  std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return false;
  DWORD attributes = GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

#else

int MakeOneFolder(const std::string& path) {
  return mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
}

// Follows a symbolic link, so a link to a folder is a folder, as for
// `mkdir -p`.
bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

#endif

// `mkdir -p path`: 0 when `path` is a folder at the end. Walks up to the
// first folder that is there (or cannot be made), then makes the missing
// ones on the way back down.
int MakeFolders(const std::string& path) {
  std::vector<std::string> missing;  // the deepest first
  std::string current = path;
  for (;;) {
    int error = MakeOneFolder(current);
    // An existing folder is fine, whatever the error said (a read-only
    // file system or an unwritable parent may be reported before EEXIST).
    if (error == 0 || IsFolder(current)) break;
    if (error != ENOENT) {
      // Something other than a folder where a folder above should be.
      return !missing.empty() && error == EEXIST ? ENOTDIR : error;
    }
    std::string parent = ParentOf(current);
    if (parent.empty()) return error;
    missing.push_back(std::move(current));
    current = std::move(parent);
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    int error = MakeOneFolder(*folder);
    if (error != 0 && !IsFolder(*folder)) return error;  // unless made meanwhile
  }
  return 0;
}

}  // namespace

OutputFolder::OutputFolder(std::string path) : path_(std::move(path)) {
  if (path_->empty()) return;  // names no folder: see NativePathOf
  prefix_ = *path_;
  if (!EndsOpen(prefix_)) prefix_ += kSeparator;
  native_prefix_ = ToNativePath(prefix_);
}

const std::string& OutputFolder::path() const {
  static const std::string kNone;
  return path_ ? *path_ : kNone;
}

int OutputFolder::Make() const {
  if (!path_) return 0;
  if (path_->empty()) return ENOENT;
  return MakeFolders(*path_);
}

std::string OutputFolder::PathOf(std::string_view name) const {
  std::string joined = prefix_;
  joined += name;
  return joined;
}

int OutputFolder::NativePathOf(std::string_view name, NativePath* path) const {
  if (!path_) {
    std::optional<NativePath> bare = ToNativePath(name);
    if (!bare) return EILSEQ;
    *path = std::move(*bare);
    return 0;
  }
  if (path_->empty()) return ENOENT;
  if (!native_prefix_) return EILSEQ;
  std::optional<NativePath> native_name = ToNativePath(name);
  if (!native_name) return EILSEQ;
  *path = *native_prefix_;
  *path += *native_name;
  return 0;
}

}  // namespace tangocho
