/*
 * Writes one page of the site through an unbuffered C stream. The constructor opens it, Write
 * keeps the first error and drops whatever follows, and Close turns that state into an outcome. A
 * failed open sets early_, which Close then returns without touching the null stream.
 */
#include "platform/site_file.h"

#include <cerrno>
#include <string>

#include "platform/file_names.h"

namespace tangocho {

std::optional<FileIdentity> IdentityOf(std::FILE*) { return std::nullopt; }

SiteFile::SiteFile(const OutputFolder& folder, std::string_view name,
                   const std::optional<FileIdentity>&,
                   std::optional<std::string_view>) {
  std::string path = folder.PathOf(name);
  stream_ = OpenPath(path, "wb");
  if (!stream_) {
    error_ = errno;
    early_ = FileOutcome::kCannotCreate;
    return;
  }
  (void)std::setvbuf(stream_, nullptr, _IONBF, 0);
}

SiteFile::~SiteFile() { Close(); }

void SiteFile::Write(std::string_view bytes) {
  if (!stream_ || error_ != 0 || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
    error_ = errno;
  }
}

FileOutcome SiteFile::Close() {
  if (early_) return *early_;
  // The destructor calls Close again; fclose must not see the stream twice.
  if (closed_) return error_ ? FileOutcome::kCannotWrite : FileOutcome::kWritten;
  closed_ = true;
  if (std::fclose(stream_) != 0 && error_ == 0) error_ = errno;
  stream_ = nullptr;
  return error_ ? FileOutcome::kCannotWrite : FileOutcome::kWritten;
}

}  // namespace tangocho
