#ifndef TANGOCHO_PAGES_PAGE_OPTIONS_H_
#define TANGOCHO_PAGES_PAGE_OPTIONS_H_

#include <optional>
#include <string>

namespace tangocho {

// The two sets of pages a site can be made of.
enum class PageSetKind {
  kClassic,  // Shift_JIS pages with CR LF, as the classic program wrote
  kModern,   // UTF-8 pages for phones, paper and any web server
};

// What the user chose for the pages, carried as one value from the
// command line (or the dialogue's options) to the renderers, so a new
// choice is read by the parser and used by the renderer it concerns,
// with nothing in between to change. Texts are UTF-8.
struct PageOptions {
  PageSetKind set = PageSetKind::kClassic;
  // --title: the site's title, as text (not mark-up).
  std::optional<std::string> title;
  // --word-lang and --answer-lang: BCP 47 tags; guessed from the list
  // when not given.
  std::optional<std::string> word_lang;
  std::optional<std::string> answer_lang;
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_PAGE_OPTIONS_H_
