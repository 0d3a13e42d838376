#ifndef TANGOCHO_SITE_CLASSIC_PAGES_H_
#define TANGOCHO_SITE_CLASSIC_PAGES_H_

#include <string>

#include "navigation/page_owners.h"
#include "pages/page_options.h"
#include "site/page_set.h"
#include "site/site_files.h"

namespace tangocho {

// The classic site: a question and an answer page for every entry,
// linked NEXT in list order, the index of every entry's number, and
// english.css; Shift_JIS with CR LF line ends.
class ClassicPages : public PageSet {
 public:
  // `list_numbers` are the number pass's, which the NEXT links are made
  // from before the page pass reaches the entries they lead to.
  ClassicPages(const NumberList& list_numbers, const PageOptions& options,
               SiteFiles& files)
      : list_numbers_(list_numbers),
        owners_(list_numbers),
        options_(options),
        files_(files) {}

  void OnEntry(const ListEntry& entry, size_t k) override;
  void Finish(const NumberList& page_numbers) override;

 private:
  const NumberList& list_numbers_;
  PageOwners owners_;  // the entries whose pages stand
  const PageOptions& options_;
  SiteFiles& files_;
  std::string question_page_;
  std::string answer_page_;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_CLASSIC_PAGES_H_
