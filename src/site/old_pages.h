#ifndef TANGOCHO_SITE_OLD_PAGES_H_
#define TANGOCHO_SITE_OLD_PAGES_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/word_list_guard.h"
#include "site/output_folder.h"
#include "site/site_reporter.h"
#include "wordlist/list_entry.h"

namespace tangocho {

// The entry number of a modern word page's name as the program writes
// it, "word-%03d.html" (word-007.html, word-1234.html, word--05.html);
// nullopt for any other name.
std::optional<int32_t> ModernPageNumber(std::string_view name);

// True when `head`, the first bytes of a file, is the head of a modern
// page this program wrote: one that says so in its generator tag, or one
// written before pages said so, known by its fixed head.
bool IsModernPageHead(std::string_view head);

struct OldPagesRemoved {
  size_t removed = 0;
  bool any_failed = false;  // a page could not be removed (and was told)
};

// Removes from `folder` the modern word pages of entries whose numbers
// are not in `numbers` (those of the list just made), and the parts of
// the sheets past those a list of so many pages has (print-3.html of a
// list grown shorter): only pages this program wrote, never the word
// list, nothing else; nothing at all beside a list whose identity is
// unknown.
OldPagesRemoved RemoveOldModernPages(const OutputFolder& folder,
                                     const NumberList& numbers,
                                     const WordListGuard& word_list,
                                     SiteReporter& reporter);

}  // namespace tangocho

#endif  // TANGOCHO_SITE_OLD_PAGES_H_
