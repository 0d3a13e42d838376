#ifndef TANGOCHO_PAGES_ANSWER_PAGE_H_
#define TANGOCHO_PAGES_ANSWER_PAGE_H_

#include <cstdint>
#include <optional>
#include <string>

#include "wordlist/word_entry.h"

namespace tangocho {

// Appends the answer page of `entry`: the question page's top, the answer,
// and the NEXT link to `next` (none when absent) beside the TOP link.
void RenderAnswerPage(const WordEntry& entry, std::optional<int32_t> next,
                      std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_ANSWER_PAGE_H_
