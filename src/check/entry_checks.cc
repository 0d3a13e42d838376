/*
 * Judges each entry of a list once, as it arrives, and leaves a record of it for checks that need
 * the whole list. OnEntry sends a CSV or TSV row to CheckRow and a slash-format line to
 * CheckSlashLine, then has CheckNumber look at the number unless the entry is a later piece of a
 * cut line. The pieces add up in cut_, and their warning waits until the next line starts or
 * Finish runs. So entries must come in list order, with Finish last.
 */
#include "check/entry_checks.h"

#include <algorithm>

#include "wordlist/entry_number.h"
#include "wordlist/number_cell.h"
#include "wordlist/quoted_text.h"
#include "wordlist/shift_jis.h"
#include "wordlist/text_bytes.h"

namespace tangocho {

namespace {

// How many numbers a cut line's warning names before it counts the rest.
constexpr size_t kNamed = 5;

// The cast matters where char is signed: a byte from 0x80 up would be negative there and pass as
// ASCII.
bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
}

std::string Quoted(std::string_view text, QuotedFrom from) {
  std::string quoted("\"");
  quoted.append(QuotedText(text, from)).push_back('"');
  return quoted;
}

// "line 4", or "lines 4-7".
std::string LineRange(uint32_t first, uint32_t last) {
  if (first == last) return "line " + std::to_string(first);
  return "lines " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

std::string NamedList(const std::vector<std::string>& names, size_t total) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      text += (i + 1 == names.size() && total == names.size()) ? " and " : ", ";
    }
    text += names[i];
  }
  if (total > names.size()) {
    text += " and " + std::to_string(total - names.size()) + " more";
  }
  return text;
}

std::string WhereIs(const EntryFacts& facts) {
  if (facts.row == 0) return "";
  return "row " + std::to_string(facts.row) + ": ";
}

void EntryChecks::OnEntry(const ListEntry& entry) {
  // Later pieces of a cut line get a record too. CheckSlashLine counts on this one being in place:
  // facts_[size() - 2] is then the entry before it. Nothing else is added during the call, so the
  // reference stays valid.
  facts_.push_back({});
  EntryFacts& found = facts_.back();
  found.line = entry.line;
  if (entry.row) {
    found.row = entry.row->row;
    CheckRow(entry);
  } else if (entry.slash_line) {
    CheckSlashLine(entry, found);
    if (found.told) return;  // a later piece of a cut line
  }
  CheckNumber(entry, found);
  if (!entry.row) {
    found.no_word = !entry.fields.word;
    found.no_answer = !entry.fields.answer;
    found.no_label = !entry.fields.label;
  }
}

void EntryChecks::Finish() { EndCutLine(); }

void EntryChecks::CheckSlashLine(const ListEntry& entry, EntryFacts& facts) {
  const Line& line = *entry.slash_line;
  if (line.piece > 0) {
    facts.told = true;
    // The first piece lost its last fields to the cut, which is told.
    if (line.piece == 1) facts_[facts_.size() - 2].fields_cut = true;
    ++cut_.pieces;
    cut_.bytes += line.size;
    // Six numbers at most are kept, however many pieces follow; pieces goes on counting, so
    // EndCutLine can tell how many it does not name.
    if (cut_.numbers.size() <= kNamed) {
      cut_.numbers.push_back(entry.fields.number);
    }
    return;
  }
  // Must come before cut_ is overwritten below, or the warning for the line before would be lost.
  EndCutLine();
  CountCellLikeLine(line, entry.line);
  cut_ = {entry.line, 1, line.size, {entry.fields.number}};
  if (line.text_size < line.size) {
    facts.fields_cut = true;
    warnings_.Add(WarningKind::kNul, entry.line,
                  "a NUL byte cuts this line: the text after it is dropped");
  }
  // A piece that fills all its bytes without a line feed may stop inside a two-byte character. On
  // a shorter piece a lone lead byte at the end is a real error and is told.
  const bool may_be_cut = line.size == Line::kMaxBytes && !line.ends_with_lf();
  CheckBytes({line.bytes, line.size}, may_be_cut, entry.line, "");
}

// A line with both commas and tabs counts under both. Only the first piece of a cut line comes
// here, and blank lines are left out of the total that LooksLikeCells measures against.
void EntryChecks::CountCellLikeLine(const Line& line, uint32_t line_number) {
  const std::string_view text = line.text();
  if (text.find_first_not_of("\r\n") == std::string_view::npos) return;
  ++cell_like_.lines_with_text;
  if (text.find('/') != std::string_view::npos) return;
  const bool commas = text.find(',') != std::string_view::npos;
  const bool tabs = text.find('\t') != std::string_view::npos;
  if (!commas && !tabs) return;
  if (cell_like_.with_commas + cell_like_.with_tabs == 0) {
    cell_like_.first_line = line_number;
  }
  if (commas) ++cell_like_.with_commas;
  if (tabs) ++cell_like_.with_tabs;
}

void EntryChecks::CountNumberedFirstCell(const ListEntry& entry) {
  ++numbered_first_.rows;
  const DelimitedRow& row = *entry.row;
  // The row is counted already, so one without cells lowers the share of numbers. front() needs
  // the empty test before it.
  if (row.cells.empty() ||
      JudgeNumberText(NumberCellInAscii(row.cells.front(),
                                        entry.cells_are_utf8)) !=
          NumberText::kAlone) {
    return;
  }
  if (numbered_first_.numbers++ == 0) numbered_first_.first_line = entry.line;
}

void EntryChecks::CheckRow(const ListEntry& entry) {
  const DelimitedRow& row = *entry.row;
  const std::string where = "row " + std::to_string(row.row) + ": ";
  if (row.quote_unclosed) {
    warnings_.Add(WarningKind::kUnclosedQuote, row.quote_line,
                  "a quote opens here and never closes: the rest of the list "
                  "is one cell of row " + std::to_string(row.row));
  }
  if (row.stray_quote_line != 0) {
    warnings_.Add(WarningKind::kStrayQuote, row.stray_quote_line,
                  "a quote opens a cell here and takes in " +
                      LineRange(row.stray_quote_line + 1,
                                row.stray_quote_end_line) +
                      ", up to a quote with text after it; a quote that is "
                      "part of the text is written \"\" in a quoted cell");
  }
  if (!entry.number_text) CountNumberedFirstCell(entry);
  // The space keeps the cells apart: without it a lone lead byte at the end of one cell could pair
  // with the first byte of the next and pass as a character.
  std::string bytes;
  for (std::string_view cell : row.cells) bytes.append(cell).push_back(' ');
  CheckBytes(bytes, false, entry.line, where);
}

void EntryChecks::CheckBytes(std::string_view bytes, bool may_end_in_a_cut,
                             uint32_t line, const std::string& where) {
  // Empty bytes count as ASCII and leave here, so bytes.back() further down has a byte to read.
  if (encoding_ != ListEncoding::kShiftJis || IsAscii(bytes)) return;
  // UTF-8 is tried first because it can pass as Shift_JIS: E3 81 82 E3 81 84 is two kana in UTF-8
  // but also three two-byte Shift_JIS characters.
  if (IsValidUtf8(bytes)) {
    warnings_.Add(WarningKind::kMixedEncodings, line,
                  where + "this line is UTF-8, but the list is read as "
                          "Shift_JIS (it mixes encodings): " +
                      Quoted(bytes, QuotedFrom::kUtf8));
    return;
  }
  if (IsValidShiftJis(bytes)) return;
  // A cut can fall between the two bytes of a character.
  if (may_end_in_a_cut &&
      IsShiftJisLeadByte(static_cast<unsigned char>(bytes.back())) &&
      IsValidShiftJis(bytes.substr(0, bytes.size() - 1))) {
    return;
  }
  warnings_.Add(WarningKind::kNotShiftJis, line,
                where + "bytes that are not Shift_JIS: " +
                    Quoted(bytes, QuotedFrom::kShiftJis));
}

// Marks the entry as told only when it has no number; a number that is too large or does not stand
// alone is warned about but still counts as the entry's number.
void EntryChecks::CheckNumber(const ListEntry& entry, EntryFacts& facts) {
  if (!entry.number_text) {
    if (entry.row) return;  // numbered by row
    facts.told = true;
    warnings_.Add(WarningKind::kNoNumber, entry.line,
                  "no entry number (the line is blank or holds only "
                  "slashes): written as entry 000");
    return;
  }
  const std::string_view text = *entry.number_text;
  const QuotedFrom from =
      entry.row ? (entry.cells_are_utf8 ? QuotedFrom::kUtf8
                                        : QuotedFrom::kShiftJis)
      : encoding_ == ListEncoding::kShiftJis ? QuotedFrom::kShiftJis
                                             : QuotedFrom::kConvertedList;
  // A cell's full-width digits make its number, as the reader reads it; a
  // slash list's first field is read as atoi reads it.
  const std::string judged = entry.row
                                 ? NumberCellInAscii(text, entry.cells_are_utf8)
                                 : std::string(text);
  switch (JudgeNumberText(judged)) {
    case NumberText::kAlone:
      if (entry.row) any_row_has_number_ = true;
      return;
    case NumberText::kNoDigits: {
      facts.told = true;
      if (entry.row) {
        // Kept back rather than warned about: whether any row has a number is known only after the
        // last one.
        rows_without_number_.push_back(
            {entry.line, entry.row->row, QuotedText(text, from)});
        return;
      }
      const std::string start = QuotedText(
          entry.slash_line ? entry.slash_line->text() : text, from);
      warnings_.Add(WarningKind::kNoNumber, entry.line,
                    start.empty()
                        ? "no entry number (a blank line): written as entry 000"
                        : "no entry number in \"" + start +
                              "\": written as entry 000");
      return;
    }
    case NumberText::kNotAlone:
      if (entry.row) any_row_has_number_ = true;
      warnings_.Add(WarningKind::kNumberNotAlone, entry.line,
                    WhereIs(facts) + "entry number " + Quoted(text, from) +
                        " reads as entry " +
                        EntryNumberText(entry.fields.number));
      return;
    case NumberText::kTooLarge:
      if (entry.row) any_row_has_number_ = true;
      warnings_.Add(WarningKind::kNumberNotAlone, entry.line,
                    WhereIs(facts) + "entry number " + Quoted(text, from) +
                        " is too large and reads as entry " +
                        EntryNumberText(entry.fields.number));
      return;
  }
}

// A line of 600 bytes arrives as pieces of 255, 255 and 90, which makes pieces 3 and bytes 600.
// One piece means an uncut line, and none means no line has come yet; both are silent.
void EntryChecks::EndCutLine() {
  if (cut_.pieces > 1) {
    std::vector<std::string> numbers;
    for (size_t i = 0; i < cut_.numbers.size() && i < kNamed; ++i) {
      numbers.push_back(EntryNumberText(cut_.numbers[i]));
    }
    warnings_.Add(WarningKind::kCutLine, cut_.line,
                  "a line of " + std::to_string(cut_.bytes) +
                      " bytes is cut into " + std::to_string(cut_.pieces) +
                      " entries, numbered " + NamedList(numbers, cut_.pieces) +
                      " (a line holds 255 bytes at most)");
  }
  cut_ = CutLine();
}

}  // namespace tangocho
