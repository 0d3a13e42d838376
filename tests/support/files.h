#ifndef TANGOCHO_TESTS_SUPPORT_FILES_H_
#define TANGOCHO_TESTS_SUPPORT_FILES_H_

// Real files for tests: a temporary folder, and whole files read and
// written as bytes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tangocho_test {

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path& path);

// Makes at `path` a device file of the same device as `device` (a page
// that is /dev/full itself, say, rather than a link to it). False where
// the system refuses (making devices needs root).
[[nodiscard]] bool MakeDeviceLike(const std::filesystem::path& device,
                                  const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The names of the entries of `dir`, sorted.
std::vector<std::string> ListDir(const std::filesystem::path& dir);

// The lines of console text, without their LFs; a last line without one
// is a line too.
std::vector<std::string> Lines(const std::string& text);

// The regular files of a directory, by name, with their bytes.
using Site = std::map<std::string, std::string>;

// Every regular file directly in `dir` (links followed; directories,
// pipes and devices left out).
Site ReadSite(const std::filesystem::path& dir);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_FILES_H_
