#ifndef TANGOCHO_SITE_SITE_FILES_H_
#define TANGOCHO_SITE_SITE_FILES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "site/output_folder.h"
#include "site/site_file.h"
#include "site/site_reporter.h"
#include "platform/word_list_guard.h"

namespace tangocho {

// Writes the files of a site into its folder, reports each one that
// fails, and counts what is in place at the end. Pages are rendered in
// memory first and each file is written whole (or in blocks, for the
// pages that list every entry), so a page on disk is never left half of
// one run and half of another unless the disk itself fails.
class SiteFiles {
 public:
  SiteFiles(const OutputFolder& folder, WordListGuard word_list,
            SiteReporter& reporter)
      : folder_(folder), word_list_(word_list), reporter_(reporter) {}

  // Makes room at once for the outcomes of `count` entries' pages (those
  // the number pass found), so they are never grown and copied.
  void ExpectEntries(size_t count) { entry_pages_.reserve(count); }

  // Writes the page `name` of the entry numbered `number`, whole.
  void WritePage(int32_t number, std::string_view name,
                 std::string_view page);

  // Writes the two pages of the entry numbered `number`. Both files are
  // opened before either is written, so what is wrong with either is
  // told before anything is written.
  void WritePagePair(int32_t number, std::string_view first_name,
                     std::string_view first_page,
                     std::string_view second_name,
                     std::string_view second_page);

  // Writes a file that belongs to no entry (the style sheet), whole.
  void WriteFile(std::string_view name, std::string_view bytes);

  // A file that belongs to no entry, handed over a block at a time, so
  // a page listing every entry never needs all of them in memory.
  class InBlocks {
   public:
    void Write(std::string_view block);
    // The file cannot be had whole, for `error`: it is told as a file
    // that could not be written.
    void Fail(int error);
    // Finishes the file; the blocks after it are dropped.
    void Finish();

   private:
    friend class SiteFiles;
    InBlocks(SiteFiles& files, std::string_view name);
    SiteFiles& files_;
    std::string_view name_;
    std::unique_ptr<SiteFile> file_;
  };
  // `name` must outlive the writer.
  InBlocks WriteInBlocks(std::string_view name);

  // The files of the site now in place, written or found unchanged. A
  // page written twice (two entries of one number, in a list that changed
  // between the passes) counts once, as the later entry left it.
  struct FileCounts {
    size_t in_place = 0;
    size_t unchanged = 0;
  };
  // Called once, when every file is written: it sorts what it kept.
  FileCounts CountFiles();
  // True when any file could not be created or written.
  bool any_failed() const { return any_failed_; }

 private:
  // Opens `name` in the folder; `whole_page` lets a read-only file that
  // already holds these bytes count as unchanged at once.
  std::unique_ptr<SiteFile> Open(std::string_view name,
                                 std::optional<std::string_view> whole_page);
  // Notes whether the file just opened was empty, and reports it where
  // its opening already failed.
  void NoteOpened(const SiteFile& file, std::string_view name);
  // Reports a file whose opening already failed.
  void Report(const SiteFile& file, std::string_view name);
  FileOutcome Finish(SiteFile& file, std::string_view name);

  const OutputFolder& folder_;
  WordListGuard word_list_;
  SiteReporter& reporter_;
  // Whether the last file opened was empty: while the files come out new
  // (a fresh site), the next is made with an open that needs no fstat.
  bool last_was_empty_ = true;

  // The outcome of each entry's pages, by entry number: the later entry
  // of a number decides what its files are.
  struct EntryPages {
    int32_t number;
    std::array<FileOutcome, 2> outcomes;
    uint8_t files;
  };
  std::vector<EntryPages> entry_pages_;
  FileCounts other_files_;  // the files that belong to no entry
  bool any_failed_ = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SITE_FILES_H_
