#ifndef TANGOCHO_WORDLIST_FIELD_SPLITTER_H_
#define TANGOCHO_WORDLIST_FIELD_SPLITTER_H_

#include <optional>
#include <string_view>

#include "wordlist/word_entry.h"

namespace tangocho {

// Splits a line's text (the bytes before its first NUL) into a WordEntry.
// A run of slashes is one separator and slashes before the first field are
// skipped, so "a//b", "a/b" and "/a/b" all give the fields "a" and "b".
// Every other byte, the line's LF included, belongs to a field. Fields past
// the fourth are ignored; a field the text runs out before is absent.
WordEntry SplitLine(std::string_view text);

// Field 1 alone, as the number pass needs it; absent when the text is empty
// or holds nothing but slashes.
std::optional<std::string_view> FirstField(std::string_view text);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_FIELD_SPLITTER_H_
