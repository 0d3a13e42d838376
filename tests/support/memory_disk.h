#ifndef TANGOCHO_TESTS_SUPPORT_MEMORY_DISK_H_
#define TANGOCHO_TESTS_SUPPORT_MEMORY_DISK_H_

// A disk in memory, so the site's files can be written in a test with no
// real file touched: regular files with modes and identities, links,
// FIFOs, folders, and failures put where a test wants them. Every call
// made is logged, so a test can tell a file that was left alone from one
// written with the same bytes.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace tangocho_test {

class MemoryDisk : public tangocho::Disk {
 public:
  // One file, which any number of paths may name (hard links).
  struct File {
    std::string bytes;
    tangocho::FileKind kind = tangocho::FileKind::kRegular;
    tangocho::FileIdentity identity;
    bool readable = true;
    bool writable = true;
    // The error the next call of each kind gives; 0 for none. A FIFO's
    // bytes are what was written into it.
    int open_error = 0;
    int read_error = 0;
    int write_error = 0;
    int cut_error = 0;
    int close_error = 0;
    int remove_error = 0;
  };

  // A regular file at `path` (made, or replaced) holding `bytes`, with an
  // identity no other file has.
  File& AddFile(const std::string& path, std::string bytes = {});
  // Another kind of file at `path`.
  File& AddSpecial(const std::string& path, tangocho::FileKind kind);
  // `alias` names the file at `path` too.
  void Link(const std::string& path, const std::string& alias);
  // A symbolic link at `path`, which OpenFile does not follow (ELOOP).
  void AddSymbolicLink(const std::string& path);
  void AddFolder(const std::string& path);
  // Making anything new at `path` fails with `error` (a folder that
  // refuses new files, a full disk).
  void RefuseToMake(const std::string& path, int error);

  // The file at `path`, or nullptr.
  File* Find(const std::string& path);
  // Every regular file's bytes, by each path that names one.
  std::map<std::string, std::string> RegularFiles() const;
  // The regular files directly in `folder` ("" for the current folder),
  // by name, as ReadSite reads a real folder.
  std::map<std::string, std::string> FilesIn(std::string_view folder) const;
  // The name of everything directly in `folder`, as VisitFolder hands them
  // over, in order; not logged as a call.
  std::vector<std::string> NamesIn(std::string_view folder) const;
  // The calls made so far, one line each ("open word-001q.html rw",
  // "write_at word-001q.html 10 5", "close word-001q.html"), and forgets
  // them.
  std::vector<std::string> TakeCalls();

  [[nodiscard]] int OpenFile(std::string_view path, tangocho::OpenAccess access,
               std::unique_ptr<tangocho::DiskFile>* file) override;
  [[nodiscard]] int MakeFolder(std::string_view path) override;
  bool IsFolder(std::string_view path) override;
  [[nodiscard]] int RemoveFile(std::string_view path) override;
  [[nodiscard]] int VisitFolder(std::string_view path,
                                const tangocho::FolderVisit& each) override;
  [[nodiscard]] int MakeScratchFile(std::unique_ptr<tangocho::DiskFile>* file) override;

  // The error the next MakeScratchFile gives; 0 for none.
  int scratch_error = 0;

  // Logs one call; for the files this disk hands out.
  void Log(std::string call) { calls_.push_back(std::move(call)); }

 private:
  // Hands `each` the name of everything directly in `folder`.
  void EachName(std::string_view folder,
                const tangocho::FolderVisit& each) const;

  std::map<std::string, std::shared_ptr<File>, std::less<>> files_;
  std::set<std::string, std::less<>> folders_;
  std::set<std::string, std::less<>> symbolic_links_;
  std::map<std::string, int, std::less<>> refused_;
  std::vector<std::string> calls_;
  uint64_t next_identity_ = 1;
  // A folder is being read: a real one may then skip or repeat names, so
  // nothing may be removed.
  bool visiting_ = false;
};

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_MEMORY_DISK_H_
