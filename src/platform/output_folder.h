#ifndef TANGOCHO_PLATFORM_OUTPUT_FOLDER_H_
#define TANGOCHO_PLATFORM_OUTPUT_FOLDER_H_

#include <string>
#include <string_view>

namespace tangocho {

// The folder a site is written into: the current folder, or a path (in
// UTF-8 on Windows, as the command line gives it).
class OutputFolder {
 public:
  OutputFolder() = default;  // the current folder
  explicit OutputFolder(std::string path) : path_(std::move(path)) {}

  // Makes the folder and its missing parents; 0 or the error.
  int Make() const;

  // The path of `name` in the folder, as messages show it.
  std::string PathOf(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_OUTPUT_FOLDER_H_
