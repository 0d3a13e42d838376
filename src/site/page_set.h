#ifndef TANGOCHO_SITE_PAGE_SET_H_
#define TANGOCHO_SITE_PAGE_SET_H_

#include <cstddef>

#include "wordlist/list_entry.h"

namespace tangocho {

// The pages a site is made of, written as the engine reads the list: each
// entry's own pages during the page pass, then the pages that list every
// entry and the files every page shares.
class PageSet {
 public:
  virtual ~PageSet() = default;

  // The page pass's entry at list position `k`.
  virtual void OnEntry(const ListEntry& entry, size_t k) = 0;

  // Writes what comes once every entry is read: `page_numbers` are the
  // entries' numbers in list order, as the page pass read them.
  virtual void Finish(const NumberList& page_numbers) = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_PAGE_SET_H_
