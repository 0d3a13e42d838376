#ifndef TANGOCHO_PLATFORM_FOLDER_LOCK_H_
#define TANGOCHO_PLATFORM_FOLDER_LOCK_H_

#include <functional>
#include <string>

namespace tangocho {

// The lock a run holds on its output folder while it writes the site, so
// that two runs into one folder (a scheduled job and a person, two
// terminals) write one after the other instead of into each other's
// pages. It is advisory and leaves no file in the site: flock on the
// folder itself on POSIX systems; on Windows a named mutex, named after
// the folder's identity (volume serial number and file index), so every
// path to the folder finds the same one.
class FolderLock {
 public:
  // Takes the lock on the folder at `utf8_path`, waiting for as long as
  // another run holds it; `on_wait` is called once, before such a wait.
  // Where no lock can be had (the folder does not open, a file system
  // that has no locks) the run goes on without one.
  FolderLock(const std::string& utf8_path,
             const std::function<void()>& on_wait);
  ~FolderLock();  // lets the next run in
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
#ifdef _WIN32
  void* mutex_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_FOLDER_LOCK_H_
