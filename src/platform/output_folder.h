#ifndef TANGOCHO_PLATFORM_OUTPUT_FOLDER_H_
#define TANGOCHO_PLATFORM_OUTPUT_FOLDER_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/native_path.h"

namespace tangocho {

// Where the files of a site go: the current folder, where files are opened
// by their bare names, or a folder given as a path of UTF-8 bytes (on
// Windows turned into UTF-16 for the file calls). A file's path is the
// folder's path joined to its name, resolved anew at each open; a site
// has a few files per entry, and the folder's part is cheap to resolve
// next to the open itself.
class OutputFolder {
 public:
  // The current folder.
  OutputFolder() = default;
  // The folder at `path` as given (relative to the current folder unless
  // absolute). An empty path names no folder: Make fails with ENOENT, as
  // `mkdir -p ''` does, and so does every file opened in it.
  explicit OutputFolder(std::string path);

  bool is_current() const { return !path_; }
  // The folder's path as given; empty for the current folder.
  const std::string& path() const;

  // Makes the folder and the missing folders above it, as `mkdir -p` does.
  // Returns 0 when the folder is there at the end (it may have been there
  // before), else the errno-style error: EEXIST when something other than
  // a folder has its name, ENOTDIR when one of the folders above is not a
  // folder, and the system's error otherwise (EACCES, EROFS, ...). On
  // Windows a path that is not UTF-8 gives EILSEQ. The current folder
  // needs no making.
  int Make() const;

  // The path of the file `name` in the folder, as messages show it: the
  // folder's path as given, a separator unless it already ends in one,
  // and the name (`site/word-001q.html`); the bare name for the current
  // folder. Windows joins with a backslash.
  std::string PathOf(std::string_view name) const;

  // Sets `*path` to the path that opens the file `name` in the folder, in
  // the system's form. Returns 0, or the error an open of it would give
  // (ENOENT for the empty path; on Windows EILSEQ when the folder or the
  // name is not UTF-8).
  int NativePathOf(std::string_view name, NativePath* path) const;

 private:
  std::optional<std::string> path_;
  // What comes before a file's name in PathOf: the path and a separator.
  std::string prefix_;
  // The same in the system's form; nullopt when it has none.
  std::optional<NativePath> native_prefix_;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_OUTPUT_FOLDER_H_
