#ifndef TANGOCHO_CHECK_LIST_WARNINGS_H_
#define TANGOCHO_CHECK_LIST_WARNINGS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tangocho {

// The kinds of trouble a list can have, in the order they are told.
enum class WarningKind {
  kLooksLikeUtf16,    // no mark, a NUL in every other place, read as bytes
  kLooksLikeCells,    // a slash list whose lines are CSV or TSV rows
  kNoEntries,         // a list with text that makes no entry
  kNotShiftJis,       // bytes that Shift_JIS does not know
  kMixedEncodings,    // a UTF-8 line in a list read as Shift_JIS
  kMalformedUnicode,  // malformed UTF-8 or UTF-16, shown as U+FFFD
  kControlCharacter,  // a C1 control, or a C0 one in a cell: U+FFFD
  kCtrlZ,             // a Ctrl-Z ends the list before its last byte
  kNul,               // a NUL byte cuts a line
  kUnclosedQuote,     // a quoted cell that never closes
  kStrayQuote,        // a quote that swallowed the rows of other lines
  kCutLine,           // a line over 255 bytes, cut into several entries
  kNumberedHeader,    // --header skipped a row whose number is a number
  kHeaderLikeEntry,   // row 1 names columns but was read as an entry
  kNumbersAsWords,    // rows numbered by row whose first column is numbers
  kNoNumber,          // no entry number: written as entry 000
  kNumberNotAlone,    // "12abc", or a number too large for an entry
  kDuplicate,         // a number an earlier entry already has
  kTextPastColumns,   // text in cells past the columns in use, dropped
  kMissingFields,     // fields shown as "(null)"
  kUnreachable,       // entries NEXT never leads to
};

// One warning about a list: the physical line it is about (counted from
// 1) and what is wrong there, in UTF-8.
struct ListWarning {
  uint32_t line = 1;
  std::string text;
};

// The warnings of one kind, in line order: the first few, and how many
// more there were, so a list of 500 blank lines is told in a dozen lines.
struct WarningGroup {
  static constexpr size_t kMaxShown = 10;

  WarningKind kind;
  std::vector<ListWarning> shown;
  size_t more = 0;

  size_t count() const { return shown.size() + more; }
};

// Everything found wrong with a list, kind by kind.
struct ListWarnings {
  std::vector<WarningGroup> groups;

  size_t count() const {
    size_t total = 0;
    for (const WarningGroup& group : groups) total += group.count();
    return total;
  }
};

}  // namespace tangocho

#endif  // TANGOCHO_CHECK_LIST_WARNINGS_H_
