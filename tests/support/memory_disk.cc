/*
 * Keeps a whole disk as maps and sets keyed by path, and answers open, write, remove and list
 * calls from them with errno values, 0 for success. OpenFile settles whether a path may be opened,
 * then hands out a MemoryFile sharing that path's File record, so bytes written through a handle
 * show at once under each path linked to it. The error fields in a record are one-shot: Take
 * clears one as it is reported, so a retry can succeed. Calls that log do so before their checks,
 * so failed attempts appear in the log too.
 */
#include "support/memory_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <gtest/gtest.h>

namespace tangocho_test {

namespace {

using tangocho::DiskFile;
using tangocho::FileFacts;
using tangocho::FileKind;
using tangocho::OpenAccess;

// The last word of an "open" line in the call log.
const char* AccessName(OpenAccess access) {
  switch (access) {
    case OpenAccess::kCreateNew:
      return "new";
    case OpenAccess::kReadWriteCreate:
      return "rw";
    case OpenAccess::kWriteOnly:
      return "w";
    case OpenAccess::kReadOnly:
      return "r";
  }
  return "?";
}

// The error a call of one kind was set to give, once.
int Take(int& error) { return std::exchange(error, 0); }

// The folder part of `path`: "" for a bare name.
std::string ParentOf(std::string_view path) {
  // "site/a/b" gives "site/a". "/b" gives "" as a bare name does, so OpenFile and MakeFolder look
  // for no parent there.
  size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

// An open handle. It shares ownership of the record, so it keeps working after RemoveFile drops
// the path or AddFile puts a new record there. The disk is held by plain reference and must
// outlive the handle, since even the destructor may log to it.
class MemoryFile final : public DiskFile {
 public:
  MemoryFile(MemoryDisk& disk, std::string path,
             std::shared_ptr<MemoryDisk::File> file, bool can_read,
             bool can_write)
      : disk_(disk),
        path_(std::move(path)),
        file_(std::move(file)),
        can_read_(can_read),
        can_write_(can_write) {}
  // Closes a handle the program left open; a close_error taken here is dropped.
  ~MemoryFile() override { (void)Close(); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int Inspect(FileFacts* facts) const override {
    disk_.Log("inspect " + path_);
    facts->kind = file_->kind;
    // A FIFO reports size 0 even when its record holds bytes written into it.
    facts->size = file_->kind == FileKind::kRegular ? file_->bytes.size() : 0;
    facts->identity = file_->identity;
    return 0;
  }

  int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
             std::size_t* got) override {
    disk_.Log("read_at " + path_ + " " + std::to_string(offset) + " " +
              std::to_string(size));
    *got = 0;
    // The access check comes before Take, so a refused read leaves read_error set for the next
    // permitted one. The writing calls and Cut keep the same order.
    if (!can_read_) return EBADF;
    if (int error = Take(file_->read_error)) return error;
    // Reading at or past the end succeeds with *got at 0. With 10 bytes held, a read of 5 at
    // offset 8 gets 2.
    if (offset < file_->bytes.size()) {
      *got = std::min<std::size_t>(size, file_->bytes.size() - offset);
      std::memcpy(buffer, file_->bytes.data() + offset, *got);
    }
    return 0;
  }

  int WriteAt(std::uint64_t offset, std::string_view bytes) override {
    disk_.Log("write_at " + path_ + " " + std::to_string(offset) + " " +
              std::to_string(bytes.size()));
    if (!can_write_) return EBADF;
    if (int error = Take(file_->write_error)) return error;
    // Growing first fills any gap with zero bytes and keeps replace within the string. With 4
    // bytes held, writing 3 at offset 6 makes 9 bytes, of which bytes 4 and 5 are zero.
    if (file_->bytes.size() < offset + bytes.size()) {
      file_->bytes.resize(offset + bytes.size());
    }
    file_->bytes.replace(offset, bytes.size(), bytes);
    return 0;
  }

  int Write(std::string_view bytes) override {
    disk_.Log("write " + path_ + " " + std::to_string(bytes.size()));
    if (!can_write_) return EBADF;
    if (int error = Take(file_->write_error)) return error;
    // Overwrites from position_ and appends what runs past the end: "XY" written at the start of
    // "abcdef" gives "XYcdef". WriteAt and Cut leave position_ where it is.
    file_->bytes.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
    return 0;
  }

  int Cut(std::uint64_t size) override {
    disk_.Log("cut " + path_ + " " + std::to_string(size));
    if (!can_write_) return EBADF;
    if (int error = Take(file_->cut_error)) return error;
    file_->bytes.resize(size);
    return 0;
  }

  int ReopenFifoForWriting(std::string_view path) override {
    disk_.Log("reopen_fifo " + std::string(path));
    can_read_ = false;
    return 0;
  }

  int Close() override {
    // A handle closes once. A failed close counts as closed too, so a second call, or the
    // destructor, returns 0 and logs nothing.
    if (closed_) return 0;
    closed_ = true;
    disk_.Log("close " + path_);
    return Take(file_->close_error);
  }

 private:
  MemoryDisk& disk_;
  std::string path_;
  std::shared_ptr<MemoryDisk::File> file_;
  bool can_read_;
  bool can_write_;
  std::size_t position_ = 0;
  bool closed_ = false;
};

}  // namespace

// Replacing a path makes a new record: other links to the old one, and handles open on it, keep
// the old bytes. The parent folder isn't added, so OpenFile on "site/a" gives ENOENT until
// AddFolder("site") is called.
MemoryDisk::File& MemoryDisk::AddFile(const std::string& path,
                                      std::string bytes) {
  auto file = std::make_shared<File>();
  file->bytes = std::move(bytes);
  file->identity = {1, next_identity_++};
  files_[path] = file;
  return *file;
}

MemoryDisk::File& MemoryDisk::AddSpecial(const std::string& path,
                                         FileKind kind) {
  File& file = AddFile(path);
  file.kind = kind;
  return file;
}

// Both paths share one record, its pending errors included, so an error set once is used up by
// whichever name is used first. `path` must exist already, or at() throws.
void MemoryDisk::Link(const std::string& path, const std::string& alias) {
  files_[alias] = files_.at(path);
}

void MemoryDisk::AddFolder(const std::string& path) { folders_.insert(path); }

// Unlike the errors in a File, this one stays set. A file already at `path` still opens.
void MemoryDisk::RefuseToMake(const std::string& path, int error) {
  refused_[path] = error;
}

MemoryDisk::File* MemoryDisk::Find(const std::string& path) {
  auto found = files_.find(path);
  return found == files_.end() ? nullptr : found->second.get();
}

std::map<std::string, std::string> MemoryDisk::RegularFiles() const {
  std::map<std::string, std::string> regular;
  for (const auto& [path, file] : files_) {
    if (file->kind == FileKind::kRegular) regular[path] = file->bytes;
  }
  return regular;
}

std::map<std::string, std::string> MemoryDisk::FilesIn(
    std::string_view folder) const {
  // The slash in the prefix keeps "site" from matching "site2/a". From "site/sub/b", "sub/b" is
  // left, and the slash in it marks it as deeper down.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::map<std::string, std::string> in_folder;
  for (const auto& [path, file] : files_) {
    if (file->kind != FileKind::kRegular || !path.starts_with(prefix)) continue;
    const std::string name = path.substr(prefix.size());
    if (name.find('/') == std::string::npos) in_folder[name] = file->bytes;
  }
  return in_folder;
}

std::vector<std::string> MemoryDisk::TakeCalls() {
  return std::exchange(calls_, {});
}

int MemoryDisk::OpenFile(std::string_view path, OpenAccess access,
                         std::unique_ptr<DiskFile>* file) {
  Log("open " + std::string(path) + " " + AccessName(access));
  if (folders_.count(path)) return EISDIR;
  if (symbolic_links_.count(path)) {
    // The link itself takes the name, so creating a new file there finds it in use.
    return access == OpenAccess::kCreateNew ? EEXIST : ELOOP;
  }
  const std::string parent = ParentOf(path);
  if (!parent.empty() && !folders_.count(parent)) return ENOENT;
  auto found = files_.find(path);
  const bool creates = access == OpenAccess::kCreateNew ||
                       access == OpenAccess::kReadWriteCreate;
  if (found == files_.end()) {
    if (!creates) return ENOENT;
    if (auto refused = refused_.find(path); refused != refused_.end()) {
      return refused->second;
    }
    AddFile(std::string(path));
    // AddFile changed the map while `found` was still its end, so the new entry is looked up
    // again.
    found = files_.find(path);
  } else if (access == OpenAccess::kCreateNew) {
    return EEXIST;
  }
  File& node = *found->second;
  // A file made just now has no error set, so this concerns files that existed before. Existing
  // bytes are kept on opening; shortening them takes a Cut.
  if (int error = Take(node.open_error)) return error;
  const bool read = access != OpenAccess::kWriteOnly;
  const bool write = access != OpenAccess::kReadOnly;
  if ((read && !node.readable) || (write && !node.writable)) return EACCES;
  *file = std::make_unique<MemoryFile>(*this, std::string(path), found->second,
                                       read, write);
  return 0;
}

void MemoryDisk::AddSymbolicLink(const std::string& path) {
  symbolic_links_.insert(path);
}

int MemoryDisk::MakeFolder(std::string_view path) {
  Log("mkdir " + std::string(path));
  if (folders_.count(path) || files_.count(path)) return EEXIST;
  if (auto refused = refused_.find(path); refused != refused_.end()) {
    return refused->second;
  }
  const std::string parent = ParentOf(path);
  if (!parent.empty() && !folders_.count(parent)) return ENOENT;
  folders_.emplace(path);
  return 0;
}

int MemoryDisk::MakeScratchFile(std::unique_ptr<DiskFile>* file) {
  Log("scratch");
  // The scratch file's record isn't entered in files_, so no path reaches it and it goes when its
  // handle does.
  if (int error = Take(scratch_error)) return error;
  *file = std::make_unique<MemoryFile>(*this, "(scratch)",
                                       std::make_shared<File>(), true, true);
  return 0;
}

int MemoryDisk::RemoveFile(std::string_view path) {
  Log("remove " + std::string(path));
  // ADD_FAILURE marks the test failed but lets it run on. Returning here also protects EachName,
  // which may be iterating the very map an erase would change.
  if (visiting_) {
    ADD_FAILURE() << "removed " << path << " while a folder is read";
    return EBUSY;
  }
  if (folders_.count(path)) return EISDIR;
  // Removes the link itself.
  if (symbolic_links_.erase(std::string(path)) > 0) return 0;
  auto found = files_.find(path);
  if (found == files_.end()) return ENOENT;
  // A failed removal leaves the file in place.
  if (int error = Take(found->second->remove_error)) return error;
  files_.erase(found);
  return 0;
}

int MemoryDisk::VisitFolder(std::string_view path,
                            const tangocho::FolderVisit& each) {
  Log("list " + std::string(path));
  // Paths in the current folder are stored bare, with no "./" before them.
  const std::string folder = path == "." ? "" : std::string(path);
  if (!folder.empty() && !folders_.count(folder)) return ENOENT;
  // Set while `each` runs, so that a RemoveFile called from inside it is caught.
  visiting_ = true;
  EachName(folder, each);
  visiting_ = false;
  return 0;
}

std::vector<std::string> MemoryDisk::NamesIn(std::string_view folder) const {
  std::vector<std::string> names;
  EachName(folder, [&names](std::string_view name) { names.emplace_back(name); });
  return names;
}

void MemoryDisk::EachName(std::string_view folder,
                          const tangocho::FolderVisit& each) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  auto take = [&](const std::string& entry) {
    if (!entry.starts_with(prefix)) return;
    const std::string name = entry.substr(prefix.size());
    if (!name.empty() && name.find('/') == std::string::npos) {
      each(name);
    }
  };
  // Names come sorted within each group, not overall: a file "b" is handed over before a folder
  // "a".
  for (const auto& [entry, file] : files_) take(entry);
  for (const std::string& entry : folders_) take(entry);
  for (const std::string& entry : symbolic_links_) take(entry);
}

bool MemoryDisk::IsFolder(std::string_view path) {
  return folders_.count(path) > 0;
}

}  // namespace tangocho_test
