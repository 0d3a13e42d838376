#ifndef TANGOCHO_SITE_SITE_BUILDER_H_
#define TANGOCHO_SITE_SITE_BUILDER_H_

#include <cstddef>
#include <string>

#include "site/output_folder.h"
#include "site/site_options.h"
#include "site/site_reporter.h"
#include "platform/word_list_opener.h"

namespace tangocho {

// How a build ended.
struct SiteSummary {
  bool list_read = false;  // the list was opened and read whole, twice
  size_t entries = 0;
  size_t files = 0;      // files of the site in place: written or unchanged
  size_t unchanged = 0;  // of those, the ones already holding their bytes
  bool any_file_failed = false;
  size_t warnings = 0;  // what was found wrong with the list
  size_t old_pages_removed = 0;  // of entries no longer in the list
  // The page pass did not read the bytes the number pass read: the list
  // was saved again while it was read, so the pages may not match it.
  bool list_changed = false;
};

// What a front door decides about a build, apart from the user's choices.
struct BuildRun {
  bool write_files = true;  // false: read the list and write nothing
  bool check_list = false;  // find what is wrong with the list, and tell it
  // The site's title where the user gave none: the list's file name
  // without its extension, which the front door knows.
  std::string list_title = "Word list";
  // The modern pages: remove the word pages an earlier run wrote for
  // entries no longer in the list.
  bool remove_old_pages = false;
};

// Builds the site of the word list `list` into `folder`: the number pass
// collects every entry's number, the page pass writes the question and
// answer page of every entry, then come the index page and the style
// sheet. Everything that happens is told to `reporter`. A list that
// cannot be opened or read in either pass ends the build at once: the
// pages written so far stay, and no index or style sheet is written. So
// does memory that runs out, told as OutOfMemory.
SiteSummary BuildSite(WordListOpener& list, const OutputFolder& folder,
                      const SiteOptions& options, const BuildRun& run,
                      SiteReporter& reporter);

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SITE_BUILDER_H_
