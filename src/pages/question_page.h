#ifndef TANGOCHO_PAGES_QUESTION_PAGE_H_
#define TANGOCHO_PAGES_QUESTION_PAGE_H_

#include <string>

#include "wordlist/word_entry.h"

namespace tangocho {

// Appends the question page of `entry`: its number, label and word, and a
// link to its answer page. A field carrying the line's LF splits its page
// line in two, as the line end is written where it stands.
void RenderQuestionPage(const WordEntry& entry, std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_QUESTION_PAGE_H_
