#ifndef TANGOCHO_PAGES_PAGE_OPTIONS_H_
#define TANGOCHO_PAGES_PAGE_OPTIONS_H_

namespace tangocho {

// What the user chose for the pages, carried as one value from the
// command line (or the dialogue's options) to the renderers, so a new
// choice is read by the parser and used by the renderer it concerns,
// with nothing in between to change.
struct PageOptions {};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_PAGE_OPTIONS_H_
