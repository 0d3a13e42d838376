#ifndef TANGOCHO_PAGES_ANSWER_PAGE_H_
#define TANGOCHO_PAGES_ANSWER_PAGE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "wordlist/number_lists.h"
#include "wordlist/word_entry.h"

namespace tangocho {

// The entry number the answer page at page-pass position `k` links NEXT
// to: the number of the following line as the check pass saw it, whatever
// its value. Numbers are compared, not positions: an entry whose number is
// the last line's number gets no link, wherever it stands. An entry the
// check pass saw no line after (the list grew between the passes) gets
// no link either, so the walk never leaves the list.
std::optional<int32_t> NextEntryNumber(int32_t number, size_t k,
                                       const NumberList& chk_q_number);

// Appends the answer page of `entry`: the question page's top, the answer,
// and the NEXT link to `next` (none when absent) beside the TOP link.
void RenderAnswerPage(const WordEntry& entry, std::optional<int32_t> next,
                      std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_ANSWER_PAGE_H_
