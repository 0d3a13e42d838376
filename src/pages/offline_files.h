#ifndef TANGOCHO_PAGES_OFFLINE_FILES_H_
#define TANGOCHO_PAGES_OFFLINE_FILES_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "pages/modern_pages.h"

namespace tangocho {

// What makes a modern site one that a phone adds to its home screen and
// that works offline once visited: the web app manifest, its two icons,
// and the service worker, offline.js, which the pages register where
// browsers allow one (drill_page.js). The files' names are in
// modern_pages.h.

// The word pages the worker keeps as soon as it is installed, where the
// site has at most this many; a larger site keeps those visited and those
// a drill under way asks for.
inline constexpr size_t kKeptPagesAtMost = 2000;

// An icon: its name and its PNG bytes (src/pages/assets/, drawn by
// tools/draw_icons.js).
struct SiteIcon {
  std::string_view name;
  std::string_view bytes;
};
std::span<const SiteIcon> SiteIcons();

// Appends manifest.webmanifest: the site named by its title, opening the
// index on its own, without the browser's bars, with the icons.
void RenderManifest(const ModernSite& site, std::string* out);

// Appends offline.js: a head that tells the worker this site's `version`
// (which must change whenever another file of the site does), the files
// it keeps (every other file but the word pages), the numbers of the word
// pages it keeps (`page_numbers`, a blank between two; empty for a site of
// more than kKeptPagesAtMost), and the page it answers for one not kept;
// then the worker, the same for every site.
void RenderOfflineScript(const ModernSite& site, std::string_view version,
                         std::string_view page_numbers, std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_OFFLINE_FILES_H_
