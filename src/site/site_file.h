#ifndef TANGOCHO_SITE_SITE_FILE_H_
#define TANGOCHO_SITE_SITE_FILE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "platform/word_list_guard.h"
#include "site/output_folder.h"

namespace tangocho {

enum class FileOutcome : std::uint8_t {
  kWritten,       // the file holds the bytes given (made, or changed)
  kUnchanged,     // it held them already and was not written at all
  kCannotCreate,  // it could not be opened for writing, and needed it
  kCannotWrite,   // a write, the cut to length or the close failed
  kIsWordList,    // it is the word list itself, which was left alone
  kMayBeWordList,  // it was there, and the list's identity is unknown
  kIsSymbolicLink,  // its name is a symbolic link, which is not followed
};

// One file of the site, written so that a run into a folder holding an
// earlier site touches only what changed:
//  - a new (or empty) file is written with one write per Write call;
//  - a regular file that already holds exactly the bytes given is not
//    written at all, so its bytes, modification time and inode stay;
//  - a regular file with other bytes is overwritten in place from the
//    first byte that differs and, when it was longer, cut to the new
//    length; it is never truncated to nothing first (that would have
//    some file systems flush it to disk at the close);
//  - anything else (a device, a FIFO) gets plain writes, as from a plain
//    write-only open; a hard link leads to the file it names, and so do
//    symbolic links among the folders of its path;
//  - a symbolic link in the name's own place is not followed: the file
//    is left alone (the link could lead out of the folder);
//  - the word list itself, reached by whatever name, is closed untouched.
// The file is opened without truncating and examined through the opened
// descriptor, never by looking its name up again. System calls for a
// page given whole: a new file of a fresh site (opened with the hint
// below) costs open, write, close; an unchanged one open, fstat, pread,
// close; a changed one of the same size open, fstat, pread, pwrite,
// close; one of another size open, fstat, pwrite, close, with an
// ftruncate between when it was longer.
//
// A FIFO would open for reading and writing at once, where a plain
// write-only open waits for a reader; it is opened again write-only so it
// behaves as that one (DiskFile::ReopenFifoForWriting).
//
// A file that cannot be opened for writing (read-only, on a read-only
// file system) is still fine when it is a regular file that holds the
// bytes given: it is read to check, and counts as unchanged. A file that
// can be written but not read is written in place and cut, unchecked.
//
// On Windows the same rules hold through the C runtime's descriptors,
// with these differences: the identity is the volume serial number and
// the 64-bit file index (which ReFS, with its 128-bit file ids, does not
// promise to keep unique); there are no FIFOs, so devices and pipes just
// get plain writes; a folder in the way is reported as EISDIR, where
// Windows itself says "access denied"; the compare reads with
// _lseeki64 and _read and the cut is _chsize_s; no file mode makes a file
// write-only, though a file that another program holds open without
// sharing it for writing is refused (EACCES) and then only compared.
class SiteFile {
 public:
  // Opens `name` in `folder`. `word_list` keeps it off the open word
  // list; when the list's identity is unknown, only a new file is made. `whole_page`, when given, must be all the bytes
  // the Write calls will hand over: it lets a file that needs no writing
  // or cannot be written be settled here, so early_outcome() says so
  // before any other file is opened; without it such a file is settled at
  // Close.
  //
  // `likely_new` is a hint that the file is probably not there yet (the
  // last file of the run was not): it is then first made with an open
  // that fails when the name is taken, and a file made so needs no fstat,
  // being empty, regular and not the word list. When the name is taken
  // the file is opened as without the hint, at the cost of one open.
  SiteFile(const OutputFolder& folder, std::string_view name,
           const WordListGuard& word_list,
           std::optional<std::string_view> whole_page = std::nullopt,
           bool likely_new = false);
  ~SiteFile();  // closes as Close does, dropping the outcome
  SiteFile(const SiteFile&) = delete;
  SiteFile& operator=(const SiteFile&) = delete;

  // The outcome already decided by opening: kCannotCreate, kIsWordList,
  // kMayBeWordList, kIsSymbolicLink, or
  // kUnchanged (a read-only file that holds `whole_page`). Later Write
  // calls are then dropped and Close returns the same.
  std::optional<FileOutcome> early_outcome() const { return early_; }

  // Hands over the next bytes of the file: a whole page, or the next block
  // of a page written in blocks. Failures are kept for Close.
  void Write(std::string_view bytes);

  // Makes the file fail with `error` as a failed write would: what comes
  // from elsewhere (the rows of a page read back) could not be had.
  // Nothing more is written, and it is not cut.
  void Fail(int error);

  // Finishes the file (the cut to length, the close) and gives its
  // outcome; later calls give the same outcome again.
  FileOutcome Close();

  // True when the file held no bytes when opened: it was made now, or
  // was empty. A run whose files come out so is writing a fresh site.
  bool was_empty() const { return was_empty_; }

  // The errno-style error behind kCannotCreate (that of the failed open
  // for writing) or kCannotWrite (the first failure); 0 otherwise.
  int error() const { return error_; }

 private:
  enum class Mode {
    kNew,        // regular and empty: plain writes from the start
    kCompare,    // regular with bytes: compare, write from a difference
    kWriteOnly,  // regular, not readable: write in place and cut
    kReadOnly,   // regular, not writable: compare for a verdict only
    kStream,     // not a regular file: plain writes
  };
  enum class Access { kReadWrite, kWriteOnly, kReadOnly };

  // Decides what to do with the file just opened with `access`.
  void Settle(const OutputFolder& folder, std::string_view name,
              Access access,
              const WordListGuard& word_list,
              std::optional<std::string_view> whole_page);
  // Closes the file and fixes the outcome before any writing.
  void Decide(FileOutcome outcome, int failure);
  // True when the old file holds `bytes` at offset_ (read to check).
  // Otherwise `*first_difference` is where the bytes first differ, or 0
  // when the old file was not read.
  bool HoldsAlready(std::string_view bytes, std::size_t* first_difference);

  std::unique_ptr<DiskFile> file_;
  Mode mode_ = Mode::kStream;
  std::optional<FileOutcome> early_;
  std::optional<FileOutcome> outcome_;
  int error_ = 0;
  int open_error_ = 0;         // why a read-only file could not be written
  std::uint64_t old_size_ = 0;  // regular files: the size found at open
  std::uint64_t offset_ = 0;    // how many bytes were handed over so far
  bool same_so_far_ = true;     // every byte so far matched the old ones
  bool failed_ = false;
  bool was_empty_ = false;
  std::string old_bytes_;  // a buffer for the compare
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SITE_FILE_H_
