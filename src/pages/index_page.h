#ifndef TANGOCHO_PAGES_INDEX_PAGE_H_
#define TANGOCHO_PAGES_INDEX_PAGE_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "pages/page_options.h"

namespace tangocho {

// The index page comes in three parts so that its writer can hand it out
// a block at a time: a list of any length never has the whole page in
// memory. Head, cells 0 to count - 1 and tail, in that order, make the page.

// Appends the head and the top bar with the product title and version.
// The page's title is "Question List", or the --title of `options`.
void RenderIndexHead(const PageOptions& options, std::string* out);

// Appends the cells of positions `first` up to `last` (exclusive) of
// `numbers`, ten to a row: a row opens before every position that is a
// multiple of ten and closes after every position that leaves nine, so a
// last row that is not full stays open.
void RenderIndexCells(std::span<const int32_t> numbers, size_t first, size_t last,
                      std::string* out);

// Appends the closing lines.
void RenderIndexTail(std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_INDEX_PAGE_H_
