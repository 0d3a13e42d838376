#include "site/output_folder.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/path_syntax.h"

namespace tangocho {

namespace {

// True when a name can follow `path` with no separator added: the path
// ends in one already, or is a bare drive.
bool EndsOpen(std::string_view path) {
  return (!path.empty() && IsPathSeparator(path.back())) || IsBareDrive(path);
}

// The folder that holds `path`, or an empty string when the path has no
// folder part to make (a single name, or a root).
std::string ParentOf(std::string path) {
  while (!path.empty() && IsPathSeparator(path.back())) path.pop_back();
  while (!path.empty() && !IsPathSeparator(path.back())) path.pop_back();
  while (path.size() > 1 && IsPathSeparator(path.back())) path.pop_back();
  // A root is there or cannot be made.
  if (IsRoot(path)) return std::string();
  return path;
}

// `mkdir -p path`: 0 when `path` is a folder at the end. Walks up to the
// first folder that is there (or cannot be made), then makes the missing
// ones on the way back down.
[[nodiscard]] int MakeFolders(Disk& disk, const std::string& path) {
  std::vector<std::string> missing;  // the deepest first
  std::string current = path;
  for (;;) {
    int error = disk.MakeFolder(current);
    // An existing folder is fine, whatever the error said (a read-only
    // file system or an unwritable parent may be reported before EEXIST).
    if (error == 0 || disk.IsFolder(current)) break;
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
    int error = disk.MakeFolder(*folder);
    // Unless another program made it meanwhile.
    if (error != 0 && !disk.IsFolder(*folder)) return error;
  }
  return 0;
}

}  // namespace

OutputFolder::OutputFolder(Disk& disk, std::string path)
    : disk_(&disk), path_(std::move(path)) {
  if (path_->empty()) return;  // names no folder: see OpenFile
  prefix_ = *path_;
  if (!EndsOpen(prefix_)) prefix_ += kPathSeparator;
}

int OutputFolder::Make() const {
  if (!path_) return 0;
  if (path_->empty()) return ENOENT;
  return MakeFolders(*disk_, *path_);
}

int OutputFolder::List(std::vector<std::string>* names) const {
  return Visit([names](std::string_view name) { names->emplace_back(name); });
}

int OutputFolder::Visit(const FolderVisit& each) const {
  if (!path_) return disk_->VisitFolder(".", each);
  if (path_->empty()) return ENOENT;
  return disk_->VisitFolder(*path_, each);
}

std::string OutputFolder::PathOf(std::string_view name) const {
  std::string joined = prefix_;
  joined += name;
  return joined;
}

int OutputFolder::OpenFile(std::string_view name, OpenAccess access,
                           std::unique_ptr<DiskFile>* file) const {
  if (path_ && path_->empty()) return ENOENT;
  return disk_->OpenFile(PathOf(name), access, file);
}

}  // namespace tangocho
