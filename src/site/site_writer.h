#ifndef TANGOCHO_SITE_SITE_WRITER_H_
#define TANGOCHO_SITE_SITE_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pages/page_options.h"
#include "site/output_folder.h"
#include "site/site_file.h"
#include "site/site_reporter.h"
#include "wordlist/word_entry.h"

namespace tangocho {

// Writes the files of a site into its folder and reports each one that
// fails. Pages are rendered in memory first and each file is written
// whole, so a page on disk is never left half of one run and half of
// another unless the disk itself fails.
class SiteWriter {
 public:
  SiteWriter(const OutputFolder& folder,
             std::optional<FileIdentity> word_list, const PageOptions& pages,
             SiteReporter& reporter)
      : folder_(folder),
        word_list_(word_list),
        pages_(pages),
        reporter_(reporter) {}

  // Writes the question and answer pages of `entry`, whose answer page
  // links NEXT to `next`. Both files are opened before either is written.
  void WriteWordPages(const WordEntry& entry, std::optional<int32_t> next);

  // Writes "index.html" with a cell for each of `numbers`, in order.
  void WriteIndexPage(std::span<const int32_t> numbers);

  // Writes "english.css".
  void WriteStyleSheet();

  // The files of the site now in place, written or found unchanged. A
  // page written twice (two entries of one number) counts once, as the
  // later entry left it.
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
  // Reports a file whose opening already failed.
  void Report(const SiteFile& file, std::string_view name);
  FileOutcome Finish(SiteFile& file, std::string_view name);
  void Count(FileOutcome outcome);

  const OutputFolder& folder_;
  std::optional<FileIdentity> word_list_;
  const PageOptions& pages_;
  SiteReporter& reporter_;
  // Whether the last file opened was empty: while the files come out new
  // (a fresh site), the next is made with an open that needs no fstat.
  bool last_was_empty_ = true;
  std::string question_page_;
  std::string answer_page_;

  // The outcome of each entry's two pages, by entry number: the later
  // entry of a number decides what its files are.
  struct PagePair {
    int32_t number;
    FileOutcome question;
    FileOutcome answer;
  };
  std::vector<PagePair> page_pairs_;
  FileCounts other_files_;  // the index and the style sheet
  bool any_failed_ = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SITE_WRITER_H_
