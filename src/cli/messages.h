#ifndef TANGOCHO_CLI_MESSAGES_H_
#define TANGOCHO_CLI_MESSAGES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "check/list_warnings.h"
#include "site/site_builder.h"
#include "wordlist/list_format.h"

namespace tangocho {

// The command line's words: what it says on standard error and in its
// summary. A message is one line without the "tangocho: " before it and
// the line end after it, which whoever prints it adds.

// `name` as a message shows it, so that no byte of it acts on the
// terminal: control characters (C0, DEL, and C1 where the name is UTF-8)
// as backslash and three octal digits ("\033"), and a backslash doubled,
// as `ls -b` writes names. Where a backslash separates folders (Windows)
// it is no part of a name and stays single.
std::string ShownName(std::string_view name);

// The system's text for the errno-style `error`.
std::string Reason(int error);

// The most bytes a line of the command line's messages takes, its line
// end included: a longer one is cut, "…" in place of the rest.
inline constexpr size_t kMostLineBytes = 999;

// `line` (its line end not counted) cut so that with `room` more bytes
// (a prefix, the line end) it fits kMostLineBytes.
std::string CutToFit(std::string line, size_t room);

// "WHAT 'PATH': REASON", `path` shown, not obeyed.
std::string FailureMessage(std::string_view what, std::string_view path,
                           int error);

// "write error: REASON": standard output could not be written.
std::string WriteErrorMessage(int error);

// What a usage error prints on standard error, whole.
std::string UsageErrorText(std::string_view message);

// "cannot copy 'L' to a temporary file: REASON".
std::string CannotCopyMessage(std::string_view list, int error);

// "cannot read 'L': it goes on past 1 GiB, the most a list from a pipe or
// a device may hold".
std::string TooLongMessage(std::string_view list);

// "'L' changed while it was read; run again": the two passes over the
// list did not read the same bytes.
std::string ListChangedMessage(std::string_view list);

// "out of memory reading 'L'", with " at row N" (CSV, TSV) or " at line
// N" (slash) where the place is known.
std::string OutOfMemoryMessage(std::string_view list, ReadingPlace place);

// "cannot create 'P': it is the word list", or, when `for_sure` is false,
// "...: cannot tell whether it is the word list".
std::string WordListInTheWay(std::string_view path, bool for_sure);

// "cannot create 'P': it is a symbolic link".
std::string SymbolicLinkMessage(std::string_view path);

// The note of a run that found a classic site where it writes and, asked
// for no page set, makes the classic pages again.
std::string ClassicFolderNote(std::string_view folder);

// The error of options of the modern pages given for such a folder.
std::string ClassicFolderConflict(std::string_view folder,
                                  std::string_view option);

// "read 'L' as CSV: DESCRIPTION" (or TSV): what was guessed of a sheet's
// shape, `description` as DescribeSheetShape says it.
std::string SheetShapeMessage(std::string_view list, ListSyntax syntax,
                              std::string_view description);

// "waiting for another run writing into 'DIR'...".
std::string WaitingMessage(std::string_view folder);

// The warnings in the form compilers use, `list` the list's name as
// shown: "L:N: warning: TEXT" a line each, and "... and N more lines like
// this" after a group cut short.
std::string WarningLines(std::string_view list, const ListWarnings& warnings);

// "warning: --title holds a control character (U+001B), shown as
// U+FFFD", `control` the first it holds.
std::string TitleControlWarning(char32_t control);

// "3 pages of entries no longer in the list removed".
std::string OldPagesRemovedLine(size_t count);

// The summary line of a run: "30 entries, 62 files in 'site', 0
// unchanged" ("1 entry, ..."), with ", N warnings" when there were any.
std::string SiteSummaryLine(const SiteSummary& summary,
                            std::string_view folder);

// The summary line of --check: "30 entries, 0 warnings".
std::string CheckSummaryLine(const SiteSummary& summary);

}  // namespace tangocho

#endif  // TANGOCHO_CLI_MESSAGES_H_
