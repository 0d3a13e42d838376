#ifndef TANGOCHO_SITE_SITE_REPORTER_H_
#define TANGOCHO_SITE_SITE_REPORTER_H_

#include <cstddef>
#include <string_view>

#include "check/list_warnings.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_format.h"

namespace tangocho {

// What the site builder tells its front door while it works. The builder
// only reports; each front door says it in its own words and decides its
// own exit status. `error` is the system's error number; page names are
// the bare names ("word-001q.html"), without the output folder.
class SiteReporter {
 public:
  virtual ~SiteReporter() = default;

  // The word list could not be opened, for either pass.
  virtual void CannotOpenList(int error) = 0;
  // A read of the word list failed part way, in either pass.
  virtual void CannotReadList(int error) = 0;
  // Memory ran out while the list was read at `place` (or while its site
  // was made, where the place is not known).
  virtual void OutOfMemory(ReadingPlace place) = 0;
  // A file of the site could not be opened for writing.
  virtual void CannotCreate(std::string_view name, int error) = 0;
  // A file of the site is the word list itself, so it was left alone.
  virtual void IsTheWordList(std::string_view name) = 0;
  // A file of the site was already there and may be the word list, whose
  // identity could not be told, so it was left alone.
  virtual void MayBeTheWordList(std::string_view name) = 0;
  // A file of the site is a symbolic link, which is not followed, so it
  // was left alone.
  virtual void IsASymbolicLink(std::string_view name) = 0;
  // Writing a file of the site (or closing it) failed.
  virtual void CannotWrite(std::string_view name, int error) = 0;
  // The page of an entry no longer in the list, left by an earlier run,
  // could not be removed.
  virtual void CannotRemove(std::string_view name, int error) {
    (void)name;
    (void)error;
  }
  // `count` pages of entries no longer in the list were removed.
  virtual void OldPagesRemoved(size_t count) { (void)count; }
  // What was guessed of a CSV or TSV list's shape, once the number pass
  // has counted its entries: `description` as DescribeSheetShape says it.
  virtual void SheetShapeGuessed(ListSyntax syntax,
                                 std::string_view description) {
    (void)syntax;
    (void)description;
  }
  // The page pass has ended after `entries` entries.
  virtual void EntriesCounted(size_t entries) = 0;
  // Both pages of `done` out of the `total` entries the number pass found
  // are written.
  virtual void PagesWritten(size_t done, size_t total) {
    (void)done;
    (void)total;
  }
  // What is wrong with the list, found while it was read; told once the
  // site is written, when the list was to be checked.
  virtual void ListChecked(const ListWarnings& warnings) { (void)warnings; }
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SITE_REPORTER_H_
