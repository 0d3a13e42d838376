/*
 * Gives tests a scratch folder on disk and moves whole files in and out of it as unaltered bytes.
 * ReadSite takes its names from ListDir and its contents from ReadFileBytes, so a folder becomes
 * one map. Failed reads and writes throw, while MakeDeviceLike returns false.
 */
#include "support/files.h"

#include <sys/stat.h>

#include <cstdlib>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tangocho_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "tangocho-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Undo anything a test did to make the folder hard to remove.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

bool MakeDeviceLike(const fs::path& device, const fs::path& path) {
  struct stat status {};
  if (stat(device.c_str(), &status) != 0) return false;
  return mknod(path.c_str(), status.st_mode, status.st_rdev) == 0;
}

std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  // An empty file sets failbit on `bytes` here, but str() still returns an empty string.
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> ListDir(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

Site ReadSite(const fs::path& dir) {
  Site site;
  for (const std::string& name : ListDir(dir)) {
    // Opening a pipe to read could block, so the type is checked first.
    if (fs::is_regular_file(dir / name)) site[name] = ReadFileBytes(dir / name);
  }
  return site;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
  for (size_t end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace tangocho_test
