/*
 * Declares a site file that opens on construction, takes bytes through Write and reports how it
 * went from Close, with the errno-style reason in error(). Callers can ask early_outcome() first,
 * which has a value when the open already settled the matter.
 */
#ifndef TANGOCHO_PLATFORM_SITE_FILE_H_
#define TANGOCHO_PLATFORM_SITE_FILE_H_

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/output_folder.h"

namespace tangocho {

// Which file an open file is, however it was reached.
struct FileIdentity {
  // File numbers can repeat across volumes, so both must match.
  uint64_t volume = 0;
  uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(std::FILE* stream);

enum class FileOutcome : uint8_t {
  kWritten,
  kUnchanged,
  kCannotCreate,
  kCannotWrite,
  kIsWordList,
};

// One file of the site.
class SiteFile {
 public:
  SiteFile(const OutputFolder& folder, std::string_view name,
           const std::optional<FileIdentity>& word_list,
           std::optional<std::string_view> whole_page = std::nullopt);
  ~SiteFile();
  // A copy would close the same stream twice.
  SiteFile(const SiteFile&) = delete;
  SiteFile& operator=(const SiteFile&) = delete;

  std::optional<FileOutcome> early_outcome() const { return early_; }
  void Write(std::string_view bytes);
  FileOutcome Close();
  int error() const { return error_; }

 private:
  std::FILE* stream_ = nullptr;
  std::optional<FileOutcome> early_;
  int error_ = 0;
  bool closed_ = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_SITE_FILE_H_
