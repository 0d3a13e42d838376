#ifndef TANGOCHO_SITE_OUTPUT_FOLDER_H_
#define TANGOCHO_SITE_OUTPUT_FOLDER_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace tangocho {

// Where the files of a site go, on a disk: the current folder, where files
// are opened by their bare names, or a folder given as a path of UTF-8
// bytes. A file's path is the folder's path joined to its name, looked up
// anew at each open; a site has a few files per entry, and the folder's
// part is cheap next to the open itself.
class OutputFolder {
 public:
  // The current folder.
  explicit OutputFolder(Disk& disk) : disk_(&disk) {}
  // The folder at `path` as given (relative to the current folder unless
  // absolute). An empty path names no folder: Make fails with ENOENT, as
  // `mkdir -p ''` does, and so does every file opened in it.
  OutputFolder(Disk& disk, std::string path);

  // Makes the folder and the missing folders above it, as `mkdir -p` does.
  // Returns 0 when the folder is there at the end (it may have been there
  // before), else the errno-style error: EEXIST when something other than
  // a folder has its name, ENOTDIR when one of the folders above is not a
  // folder, and the disk's error otherwise (EACCES, EROFS, ...). The
  // current folder needs no making.
  [[nodiscard]] int Make() const;

  // The path of the file `name` in the folder, as messages show it: the
  // folder's path as given, a separator unless it already ends in one,
  // and the name (`site/word-001q.html`); the bare name for the current
  // folder. Windows joins with a backslash.
  std::string PathOf(std::string_view name) const;

  // Opens the file `name` in the folder; `*file` is set only on success.
  [[nodiscard]] int OpenFile(std::string_view name, OpenAccess access,
               std::unique_ptr<DiskFile>* file) const;

  // The names of what is in the folder.
  [[nodiscard]] int List(std::vector<std::string>* names) const;
  // Hands `each` the names of what is in the folder, one at a time.
  [[nodiscard]] int Visit(const FolderVisit& each) const;

  // The disk the folder is on.
  Disk& disk() const { return *disk_; }

 private:
  Disk* disk_;
  std::optional<std::string> path_;
  // What comes before a file's name in PathOf: the path and a separator.
  std::string prefix_;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_OUTPUT_FOLDER_H_
