/*
 * Collects signs of trouble while a list is read and turns them into its final warnings.
 * OnRawBytes takes the bytes in chunks of any size and keeps counts; what was found entry by entry
 * sits in entries_. Finish, called after the last byte and entry, first asks whether the list was
 * read in the wrong encoding or format. If so, that one warning replaces all others; if not, the
 * Tell methods add theirs to warnings_, which is then handed out.
 */
#include "check/list_checker.h"

#include <algorithm>
#include <optional>
#include <string>

#include "check/list_end_checks.h"
#include "wordlist/control_characters.h"
#include "wordlist/entry_number.h"
#include "wordlist/number_cell.h"
#include "wordlist/quoted_text.h"

namespace tangocho {

namespace {

// How much of the list's start is looked at for the look of UTF-16.
constexpr size_t kRawBytesLookedAt = size_t{64} * 1024;

// How many columns a warning names before "…" stands for the rest.
constexpr size_t kColumnsNamed = 8;

// "number, word, answer, label", as --columns names them.
std::string ColumnNames(const std::vector<Column>& columns) {
  // Indexed by the value of a Column, so the order must follow that enum.
  static constexpr const char* kNames[] = {"number", "word", "answer",
                                           "label", "-"};
  std::string names;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!names.empty()) names += ", ";
    if (i == kColumnsNamed) return names + "\u2026";
    names += kNames[static_cast<size_t>(columns[i])];
  }
  return names;
}

}  // namespace

void ListChecker::OnRawBytes(std::string_view raw) {
  raw_total_ += raw.size();
  // A chunk may be a single byte, so the first three bytes are gathered across calls. HoldsText
  // looks for a byte order mark in them; that of UTF-8 takes all three.
  if (head_.size() < 3) head_.append(raw.substr(0, 3 - head_.size()));
  for (char c : raw) {
    if (raw_seen_ == kRawBytesLookedAt) return;
    // Even and odd places are counted apart, by place in the list and not in the chunk. The letter
    // A is 41 00 in little-endian UTF-16 and 00 41 in big-endian, so the fuller count tells Finish
    // which one to name.
    if (c == '\0') ++nuls_[raw_seen_ % 2];
    ++raw_seen_;
  }
}

// Goes into warnings_ at once, so it is dropped with the rest when Finish finds the wrong encoding
// or format.
void ListChecker::TellHeaderLikeFirstRow(
    uint32_t line, uint32_t row, const std::vector<std::string>& names) {
  std::string named;
  for (const std::string& name : names) {
    named += (named.empty() ? "\"" : ", \"") + name + "\"";
  }
  warnings_.Add(WarningKind::kHeaderLikeEntry, line,
                "row " + std::to_string(row) + " names columns (" + named +
                    ") but is read as an entry; if it is a header, use "
                    "--header");
}

bool ListChecker::LooksLikeUtf16() const {
  if (encoding_ != ListEncoding::kShiftJis || raw_seen_ < 4) return false;
  // Text in UTF-16 has a NUL beside nearly every ASCII character, and word
  // lists are full of digits and separators; in the other places a NUL
  // stands only beside a character from U+0100 to U+01FF and the like.
  const size_t half = raw_seen_ / 2;
  const size_t most = std::max(nuls_[0], nuls_[1]);
  const size_t fewest = std::min(nuls_[0], nuls_[1]);
  // Of 1000 bytes, 500 are in each kind of place: at least 125 NULs must stand in one, and with
  // 125 there at most 15 in the other. NULs strewn evenly over both fail.
  return most * 4 >= half && fewest * 8 <= most;
}

// A byte order mark alone is no text: three bytes that are the UTF-8 mark give false. In a list
// read as Shift_JIS no mark is taken off, so those bytes count.
bool ListChecker::HoldsText() const {
  const MarkSniff sniff = SniffByteOrderMark(head_, raw_total_ == head_.size());
  const size_t mark =
      sniff.mark && encoding_ != ListEncoding::kShiftJis ? sniff.mark->size : 0;
  return raw_total_ > mark;
}

std::optional<ListWarning> ListChecker::LooksLikeCells() const {
  const EntryChecks::CellLikeLines& lines = entries_.cell_like_lines();
  const size_t cell_like = std::max(lines.with_commas, lines.with_tabs);
  // More than half is needed: of ten lines with text, six cell-like ones are enough and five are
  // not. A list read as CSV or TSV stops here too, as its rows are not counted.
  if (cell_like * 2 <= lines.lines_with_text) return std::nullopt;
  const bool tsv = lines.with_tabs >= lines.with_commas;
  return ListWarning{
      lines.first_line,
      std::string("the list looks like ") + (tsv ? "TSV" : "CSV") +
          " (most lines hold " + (tsv ? "tabs" : "commas") +
          " and no slash) but was read in the slash format; name its format "
          "with -f " + (tsv ? "tsv" : "csv")};
}

void ListChecker::TellNoEntries(const EntryReader& reader) {
  if (!entries_.facts().empty() || !HoldsText()) return;
  std::string text = "the list makes no entry from its " +
                     std::to_string(raw_total_) + " bytes";
  if (reader.dropped_cells().header) {
    text += ": its only row was skipped as a header (--header)";
  }
  warnings_.Add(WarningKind::kNoEntries, 1, std::move(text));
}

// Tells two separate things: a skipped header whose number cell would have read as an entry
// number, and text beyond the columns in use. The cell is judged as CheckNumber judges one,
// full-width digits included.
void ListChecker::TellDroppedCells(const EntryReader& reader) {
  const EntryReader::DroppedCells& dropped = reader.dropped_cells();
  // A list whose only row was the header is told so already.
  if (dropped.header && !entries_.facts().empty() &&
      !NumberedByRow(reader.format()) &&
      JudgeNumberText(NumberCellInAscii(
          dropped.header->number_cell, encoding_ != ListEncoding::kShiftJis)) ==
          NumberText::kAlone) {
    warnings_.Add(WarningKind::kNumberedHeader, dropped.header->line,
                  "row " + std::to_string(dropped.header->row) +
                      " is skipped as a header (--header), but its number "
                      "cell \"" + QuotedText(dropped.header->number_cell,
                                         encoding_ == ListEncoding::kShiftJis
                                             ? QuotedFrom::kShiftJis
                                             : QuotedFrom::kUtf8) +
                      "\" is an entry number: if the list has no header row, "
                      "leave out --header");
  }
  const uint32_t rows = dropped.rows_with_text_past_columns;
  if (rows == 0) return;
  const std::vector<Column> columns = ColumnsInUse(reader.format());
  // With first_row 4, one row gives "row 4 has", two give "row 4 and 1 more row have", five give
  // "row 4 and 4 more rows have".
  warnings_.Add(
      WarningKind::kTextPastColumns, dropped.first_line,
      "row " + std::to_string(dropped.first_row) +
          (rows == 1 ? " has" : " and " + std::to_string(rows - 1) +
                                    (rows == 2 ? " more row have"
                                               : " more rows have")) +
          " text after the " + std::to_string(columns.size()) +
          " columns in use (" + ColumnNames(columns) +
          "), left out of the pages; --columns names what each column holds");
}

void ListChecker::TellNumbersAsWords(const ListFormat& format) {
  const EntryChecks::NumberedFirstCells& cells =
      entries_.numbered_first_cells();
  const std::vector<Column> columns = ColumnsInUse(format);
  // A skipped first column is not read as text, so the warning would be untrue.
  if (columns.empty() || columns.front() == Column::kSkipped) return;
  if (cells.numbers * 2 <= cells.rows) return;
  warnings_.Add(WarningKind::kNumbersAsWords, cells.first_line,
                "the first column holds numbers on " +
                    std::to_string(cells.numbers) + " of " +
                    std::to_string(cells.rows) +
                    " rows, read as text while the entries are numbered 1, "
                    "2, 3...; if they are entry numbers, " +
                    (format.columns ? "name that column number in --columns"
                                    : "leave out --auto-number"));
}

ListWarnings ListChecker::Finish(const ListEnd& end) {
  // Comes first so that a cut line at the very end of the list is told before the warnings are
  // taken.
  entries_.Finish();
  if (LooksLikeUtf16()) {
    // Every other warning would follow from reading it the wrong way.
    const char* name = nuls_[1] >= nuls_[0] ? "utf-16le" : "utf-16be";
    WarningCollector only;
    only.Add(WarningKind::kLooksLikeUtf16, 1,
             std::string("the list looks like UTF-16 without a byte order "
                         "mark (a NUL byte in every other place) but was "
                         "read as Shift_JIS; name its encoding with "
                         "--encoding=") +
                 name);
    return only.Take();
  }
  if (std::optional<ListWarning> cells = LooksLikeCells()) {
    // Read as CSV or TSV it would be another list altogether.
    WarningCollector only;
    only.Add(WarningKind::kLooksLikeCells, cells->line, cells->text);
    return only.Take();
  }
  TellNoEntries(end.reader);
  TellDroppedCells(end.reader);
  TellNumbersAsWords(end.reader.format());
  // Lines below a Ctrl-Z are no part of the list, so the next two loops stop there, though its own
  // line is still told. Stopping rather than skipping relies on the lines being in ascending
  // order.
  const std::optional<EntryReader::CtrlZ> ctrl_z = end.reader.ctrl_z();
  for (uint32_t line : end.reader.malformed_lines()) {
    if (ctrl_z && line > ctrl_z->line) break;
    warnings_.Add(WarningKind::kMalformedUnicode, line,
                  "malformed " + std::string(EncodingName(encoding_)) +
                      ", shown as U+FFFD");
  }
  for (uint32_t line : end.reader.control_lines()) {
    if (ctrl_z && line > ctrl_z->line) break;
    warnings_.Add(WarningKind::kControlCharacter, line,
                  encoding_ == ListEncoding::kShiftJis
                      ? "a control character (the byte 0x80), shown as U+FFFD"
                      : "a control character (U+0080 to U+009F), shown as "
                        "U+FFFD");
  }
  // A line told for a C1 control is not told again for a C0 one.
  const std::vector<uint32_t>& c1_lines = end.reader.control_lines();
  for (const EntryReader::CellControl& control : end.reader.cell_controls()) {
    if (std::binary_search(c1_lines.begin(), c1_lines.end(), control.line)) {
      continue;
    }
    warnings_.Add(WarningKind::kControlCharacter, control.line,
                  "a control character (" + CharacterName(control.character) +
                      "), shown as U+FFFD");
  }
  // A Ctrl-Z with nothing after it loses no text and is not told.
  if (ctrl_z && end.bytes_after_ctrl_z) {
    warnings_.Add(WarningKind::kCtrlZ, ctrl_z->line,
                  "a Ctrl-Z byte (0x1A) ends the list here: nothing after it "
                  "is read");
  }
  // These weigh the entries together, as a duplicate shows only against another entry, so they
  // wait for the last one.
  const std::vector<EntryFacts>& facts = entries_.facts();
  TellRowsWithoutNumbers(entries_, end.reader.format(), warnings_);
  TellDuplicates(facts, end.page_numbers, warnings_);
  TellMissingFields(facts, end.fields_show_null, warnings_);
  if (end.next_walk) {
    TellUnreachable(facts, end.page_numbers, end.list_numbers, warnings_);
  }
  return warnings_.Take();
}

}  // namespace tangocho
