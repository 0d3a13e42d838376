/*
 * Composes the texts the program prints: errors, warnings, notes and summaries. Names go through
 * ShownName, which makes control characters visible, and then through Shortened, which cuts out
 * the middle of a long one; Quoted does both and adds the quotes. The functions only return
 * strings, and most leave out the line end and the program's name for the caller to add.
 * UsageErrorText and WarningLines return whole lines.
 */
#include "cli/messages.h"

#include <cstdio>
#include <cstring>

#include "platform/list_streams.h"
#include "platform/path_syntax.h"
#include "wordlist/control_characters.h"
#include "wordlist/text_bytes.h"

namespace tangocho {

namespace {

// Three bytes in UTF-8, which CutToFit must leave space for.
constexpr std::string_view kEllipsis = "\u2026";

// How much of a long name a message shows: its start and its end, which
// tell most, and "…" between, so the reason after it still fits the line.
constexpr size_t kNameHeadBytes = 240;
// With the head, this lets a name of up to 440 bytes through whole. A longer one comes to at most
// 240 + 3 + 200 = 443 bytes.
constexpr size_t kNameTailBytes = 200;

// True if a cut before `at` would split a UTF-8 character, whose bytes after the first all have
// the form 10xxxxxx. The end of the text is never inside one, which also stops the loop in
// Shortened that moves forward.
bool InsideCharacter(std::string_view text, size_t at) {
  return at < text.size() &&
         (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// Both cuts move away from the text they keep, the head back and the tail forward, so the result
// can only get shorter. For 1000 ASCII bytes the head is bytes 0 to 239 and the tail starts at
// 800.
std::string Shortened(std::string shown) {
  if (shown.size() <= kNameHeadBytes + kNameTailBytes) return shown;
  size_t head = kNameHeadBytes;
  while (head > 0 && InsideCharacter(shown, head)) --head;
  size_t tail = shown.size() - kNameTailBytes;
  while (InsideCharacter(shown, tail)) ++tail;
  return shown.substr(0, head) + std::string(kEllipsis) + shown.substr(tail);
}

// Escaping comes first because it can make a name up to four times as long, and the limit is meant
// for what is shown.
std::string Quoted(std::string_view name) {
  return "'" + Shortened(ShownName(name)) + "'";
}

std::string WarningCount(size_t warnings) {
  return std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

std::string EntryCount(size_t entries) {
  return std::to_string(entries) + (entries == 1 ? " entry" : " entries");
}

}  // namespace

// Makes a name fit to print on a terminal: an escape character becomes the four characters \033
// and cannot start a control sequence. Other bytes pass unchanged, whatever their encoding.
std::string ShownName(std::string_view name) {
  // Where it separates folders, a backslash is no byte of a name.
  constexpr bool kBackslashSeparatesFolders = IsPathSeparator('\\');
  // Decided once for the whole name. A single byte C2 does not tell whether it starts a UTF-8
  // character.
  const bool utf8 = IsValidUtf8(name);
  std::string shown;
  shown.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // C1 controls are U+0080 to U+009F: C2 80 to C2 9F in UTF-8. In any
    // other encoding those bytes may be parts of characters (Shift_JIS).
    const bool c1 = utf8 && byte == 0xC2 && i + 1 < name.size() &&
                    static_cast<unsigned char>(name[i + 1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || c1) {
      const size_t count = c1 ? 2 : 1;
      for (size_t j = 0; j < count; ++j) {
        // A backslash, three octal digits and the ending null. The largest byte, 255, is \377 and
        // just fits.
        char escape[5];
        (void)std::snprintf(escape, sizeof escape, "\\%03o",
                            static_cast<unsigned char>(name[i + j]));
        shown += escape;
      }
      // The loop itself steps over one byte, so this adds only the second byte of a C1 control.
      i += count - 1;
    } else if (byte == '\\' && !kBackslashSeparatesFolders) {
      // Doubled so that a name that really contains the characters \033 shows as \\033 and differs
      // from an escaped control.
      shown += "\\\\";
    } else {
      shown.push_back(name[i]);
    }
  }
  return shown;
}

// Cuts `line` so that `room` more bytes can follow within kMostLineBytes. The room and the
// ellipsis together must not exceed that limit, or the unsigned subtraction below would wrap
// around.
std::string CutToFit(std::string line, size_t room) {
  if (line.size() + room <= kMostLineBytes) return line;
  size_t end = kMostLineBytes - room - kEllipsis.size();
  while (end > 0 && InsideCharacter(line, end)) --end;
  line.resize(end);
  return line.append(kEllipsis);
}

// The program has one thread, so the C library's shared buffer is safe
// here (strerror_r has no portable form).
std::string Reason(int error) {
  // Zero means that no error code was recorded. The C library would word it as a success, which
  // would make nonsense of a failure message.
  if (error == 0) return "unknown error";
  return std::strerror(error);  // NOLINT(concurrency-mt-unsafe)
}

std::string FailureMessage(std::string_view what, std::string_view path,
                           int error) {
  return std::string(what) + " " + Quoted(path) + ": " + Reason(error);
}

std::string WriteErrorMessage(int error) {
  return "write error: " + Reason(error);
}

std::string UsageErrorText(std::string_view message) {
  return "tangocho: " + std::string(message) +
         "\nTry 'tangocho --help' for more information.\n";
}

std::string CannotCopyMessage(std::string_view list, int error) {
  return "cannot copy " + Quoted(list) + " to a temporary file: " +
         Reason(error);
}

// The shift turns bytes into whole GiB, so the text follows the constant when that changes.
std::string TooLongMessage(std::string_view list) {
  return "cannot read " + Quoted(list) + ": it goes on past " +
         std::to_string(kMostCopiedListBytes >> 30) +
         " GiB, the most a list from a pipe or a device may hold";
}

std::string ListChangedMessage(std::string_view list) {
  return Quoted(list) + " changed while it was read; run again";
}

std::string OutOfMemoryMessage(std::string_view list, ReadingPlace place) {
  std::string at;
  // Line and row numbers start at 1, and 0 stands for a place not known, which leaves the message
  // ending at the list's name.
  if (place.number != 0) {
    at = (place.is_row ? " at row " : " at line ") +
         std::to_string(place.number);
  }
  return "out of memory reading " + Quoted(list) + at;
}

// With `for_sure` false the file is refused all the same, and the message admits that the two
// could not be compared.
std::string WordListInTheWay(std::string_view path, bool for_sure) {
  return "cannot create " + Quoted(path) +
         (for_sure ? ": it is the word list"
                   : ": cannot tell whether it is the word list");
}

std::string SymbolicLinkMessage(std::string_view path) {
  return "cannot create " + Quoted(path) + ": it is a symbolic link";
}

std::string ClassicFolderNote(std::string_view folder) {
  return Quoted(folder) +
         " holds a classic site, so its pages are made classic again; "
         "--pages=modern makes the modern pages there";
}

// Anything but kTsv is called CSV, so this is meant only for lists read as one of those two.
std::string SheetShapeMessage(std::string_view list, ListSyntax syntax,
                              std::string_view description) {
  return "read " + Quoted(list) + " as " +
         (syntax == ListSyntax::kTsv ? "TSV: " : "CSV: ") +
         std::string(description);
}

std::string ClassicFolderConflict(std::string_view folder,
                                  std::string_view option) {
  return Quoted(folder) + " holds a classic site, which " +
         std::string(option) +
         " does not go with; --pages=modern makes the modern pages there";
}

std::string WaitingMessage(std::string_view folder) {
  return "waiting for another run writing into " + Quoted(folder) + "...";
}

// One line per warning shown, as "words.txt:12: warning: ...", group by group. With no groups the
// result is empty, so it can be written out without a check.
std::string WarningLines(std::string_view list, const ListWarnings& warnings) {
  const std::string shown = Shortened(ShownName(list));
  std::string text;
  for (const WarningGroup& group : warnings.groups) {
    for (const ListWarning& warning : group.shown) {
      // The room of 1 is for the line end added after the cut. Added before it, the line end of a
      // long warning would be cut off and the next warning would run on in the same line.
      text += CutToFit(shown + ":" + std::to_string(warning.line) +
                           ": warning: " + warning.text,
                       1) +
              "\n";
    }
    // Counts the lines of this group left out above, so the note has to come before the next group
    // starts.
    if (group.more > 0) {
      text += "... and " + std::to_string(group.more) +
              (group.more == 1 ? " more line" : " more lines") +
              " like this\n";
    }
  }
  return text;
}

std::string TitleControlWarning(char32_t control) {
  return "warning: --title holds a control character (" +
         CharacterName(control) + "), shown as U+FFFD";
}

std::string OldPagesRemovedLine(size_t count) {
  return count == 1 ? "1 page of an entry no longer in the list removed"
                    : std::to_string(count) +
                          " pages of entries no longer in the list removed";
}

// Warnings are named only if there are some, so a clean run reads "2 entries, 23 files in
// '/lists/unit5', 0 unchanged".
std::string SiteSummaryLine(const SiteSummary& summary,
                            std::string_view folder) {
  std::string text = EntryCount(summary.entries) + ", " +
                     std::to_string(summary.files) + " files in " +
                     Quoted(folder) + ", " +
                     std::to_string(summary.unchanged) + " unchanged";
  if (summary.warnings > 0) text += ", " + WarningCount(summary.warnings);
  return text;
}

// Here the count of warnings is the answer asked for, so it is given even when it is 0.
std::string CheckSummaryLine(const SiteSummary& summary) {
  return EntryCount(summary.entries) + ", " + WarningCount(summary.warnings);
}

}  // namespace tangocho
