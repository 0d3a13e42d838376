/*
 * Gathers the warnings about a list while it is read and settles the rest at its end. OnRawBytes
 * looks at the first bytes for signs of UTF-16; OnEntry checks each entry and records its line,
 * flags and, in a sheet, its row, all indexed by the entry's position. Finish then judges from
 * those records what needs the whole list. An entry flagged kTold is left out of the checks for
 * duplicates, missing fields and unreachable entries, so one bad line is not told several times.
 * Finish moves the groups out, so it is called once, after the last entry.
 */
#include "site/list_checker.h"

#include <algorithm>
#include <utility>

#include "pages/page_text.h"
#include "site/reachability.h"
#include "wordlist/entry_number.h"
#include "wordlist/quoted_text.h"
#include "wordlist/shift_jis.h"
#include "wordlist/unicode_decoder.h"

namespace tangocho {

namespace {

// How many numbers a cut line's warning names, and lines the missing
// fields' warning names, before it counts the rest.
constexpr size_t kNamed = 5;
// How much of the list's start is looked at for the look of UTF-16.
constexpr size_t kRawBytesLookedAt = size_t{64} * 1024;

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsValidUtf8(std::string_view bytes) {
  Utf8Decoder decoder;
  bool valid = true;
  auto check = [&valid](char32_t, bool malformed) { valid = valid && !malformed; };
  decoder.Feed(bytes, check);
  decoder.Finish(check);
  return valid;
}

bool IsShiftJisLead(char c) {
  auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string Quoted(std::string_view text, QuotedFrom from) {
  std::string quoted("\"");
  quoted.append(QuotedText(text, from)).push_back('"');
  return quoted;
}

// "001, 002 and 003", or "001, 002, 003, 004, 005 and 7 more".
std::string NamedList(const std::vector<std::string>& names, size_t total) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += (i + 1 == names.size() && total == names.size()) ? " and " : ", ";
    text += names[i];
  }
  if (total > names.size()) {
    text += " and " + std::to_string(total - names.size()) + " more";
  }
  return text;
}

}  // namespace

ListChecker::ListChecker(ListEncoding encoding, const ListFormat& format)
    : encoding_(encoding), format_(format) {}

// A kind's group is made at its first warning. Past kMaxShown warnings only a count grows, so a
// list with thousands of them keeps few texts in memory.
void ListChecker::Add(WarningKind kind, uint32_t line, std::string text) {
  auto group = std::find_if(groups_.begin(), groups_.end(),
                            [kind](const WarningGroup& g) { return g.kind == kind; });
  if (group == groups_.end()) {
    groups_.push_back({kind, {}, 0});
    group = groups_.end() - 1;
  }
  if (group->shown.size() < WarningGroup::kMaxShown) {
    group->shown.push_back({line, std::move(text)});
  } else {
    ++group->more;
  }
}

// Counts NULs apart for even and odd offsets. raw_seen_ runs on from call to call, so the parity
// holds however the bytes are split into blocks.
void ListChecker::OnRawBytes(std::string_view raw) {
  for (char c : raw) {
    if (raw_seen_ == kRawBytesLookedAt) return;
    if (c == '\0') ++nuls_[raw_seen_ % 2];
    ++raw_seen_;
  }
}

bool ListChecker::LooksLikeUtf16() const {
  // A list of fewer than 4 bytes stops here; with an empty one, both comparisons below would hold
  // as 0 against 0 and it would pass for UTF-16.
  if (encoding_ != ListEncoding::kShiftJis || raw_seen_ < 4) return false;
  // Text in UTF-16 has a NUL beside nearly every ASCII character, and word
  // lists are full of digits and separators; in the other places a NUL
  // stands only beside a character from U+0100 to U+01FF and the like.
  const size_t half = raw_seen_ / 2;
  const size_t most = std::max(nuls_[0], nuls_[1]);
  const size_t fewest = std::min(nuls_[0], nuls_[1]);
  // NULs must fill at least a quarter of the places of one parity, and the other parity may have
  // at most an eighth as many. The 8 bytes of "1/a/" in UTF-16LE give 4 at odd offsets and 0 at
  // even ones: 16 >= 4 and 0 <= 4.
  return most * 4 >= half && fewest * 8 <= most;
}

void ListChecker::OnEntry(const ListEntry& entry) {
  const size_t position = lines_.size();
  // These records grow before any check runs, since the checks set flags_[position] and Where()
  // reads rows_[position].
  lines_.push_back(entry.line);
  flags_.push_back(0);
  if (entry.row) {
    rows_.push_back(entry.row->row);
    CheckRow(entry);
  } else if (entry.slash_line) {
    CheckSlashLine(entry, position);
    if (flags_[position] & kTold) return;  // a later piece of a cut line
  }
  CheckNumber(entry, position);
  if (!entry.row) {
    if (!entry.fields.word) flags_[position] |= kNoWord;
    if (!entry.fields.answer) flags_[position] |= kNoAnswer;
    if (!entry.fields.label) flags_[position] |= kNoLabel;
  }
}

void ListChecker::CheckSlashLine(const ListEntry& entry, size_t position) {
  const Line& line = *entry.slash_line;
  // Later pieces of a cut line add to cut_ and are told by its one warning. The second piece also
  // marks the first, whose last fields may have gone into the rest of the line.
  if (line.piece > 0) {
    flags_[position] |= kTold;
    if (line.piece == 1) flags_[position - 1] |= kFieldsCut;
    ++cut_.pieces;
    cut_.bytes += line.size;
    if (cut_.numbers.size() <= kNamed) cut_.numbers.push_back(entry.fields.number);
    return;
  }
  EndCutLine();
  cut_ = {entry.line, 1, line.size, {entry.fields.number}};
  // The text ends at the NUL, so fields after it may be lost; kFieldsCut keeps the line out of the
  // missing fields warning.
  if (line.text_size < line.size) {
    flags_[position] |= kFieldsCut;
    Add(WarningKind::kNul, entry.line,
        "a NUL byte cuts this line: the text after it is dropped");
  }
  // A line that fills a whole piece without a LF may go on in the next one, so its last byte may
  // be half a character.
  const bool may_be_cut = line.size == Line::kMaxBytes && !line.ends_with_lf();
  CheckBytes({line.bytes, line.size}, may_be_cut, entry.line, "");
}

void ListChecker::CheckRow(const ListEntry& entry) {
  const DelimitedRow& row = *entry.row;
  const std::string where = "row " + std::to_string(row.row) + ": ";
  if (row.quote_unclosed) {
    Add(WarningKind::kUnclosedQuote, row.quote_line,
        "a quote opens here and never closes: the rest of the list is one "
        "cell of row " + std::to_string(row.row));
  }
  std::string bytes;
  // The space after each cell keeps a lead byte at its end from pairing with the next cell's first
  // byte, as 0x20 is no trail byte in Shift_JIS.
  for (std::string_view cell : row.cells) bytes.append(cell).push_back(' ');
  CheckBytes(bytes, false, entry.line, where);
}

void ListChecker::CheckBytes(std::string_view bytes, bool may_end_in_a_cut,
                             uint32_t line, const std::string& where) {
  if (encoding_ != ListEncoding::kShiftJis || IsAscii(bytes)) return;
  // UTF-8 is tried first because such bytes can also pass as Shift_JIS: the hiragana "a" twice is
  // E3 81 82 E3 81 82, which pairs up as E381, 82E3 and 8182.
  if (IsValidUtf8(bytes)) {
    Add(WarningKind::kMixedEncodings, line,
        where + "this line is UTF-8, but the list is read as Shift_JIS (it "
                "mixes encodings): " + Quoted(bytes, QuotedFrom::kUtf8));
    return;
  }
  if (IsValidShiftJis(bytes)) return;
  // A cut can fall between the two bytes of a character.
  if (may_end_in_a_cut && IsShiftJisLead(bytes.back()) &&
      IsValidShiftJis(bytes.substr(0, bytes.size() - 1))) {
    return;
  }
  Add(WarningKind::kNotShiftJis, line,
      where + "bytes that are not Shift_JIS: " +
          Quoted(bytes, QuotedFrom::kShiftJis));
}

void ListChecker::CheckNumber(const ListEntry& entry, size_t position) {
  if (!entry.number_text) {
    if (entry.row) return;  // numbered by row
    // The line gets its one warning here; the flag keeps several such lines, all entry 000, from
    // being told again as duplicates.
    flags_[position] |= kTold;
    Add(WarningKind::kNoNumber, entry.line,
        "no entry number (the line is blank or holds only slashes): written "
        "as entry 000");
    return;
  }
  const std::string_view text = *entry.number_text;
  const QuotedFrom from = entry.row ? (entry.cells_are_utf8 ? QuotedFrom::kUtf8
                                                            : QuotedFrom::kShiftJis)
                          : encoding_ == ListEncoding::kShiftJis
                              ? QuotedFrom::kShiftJis
                              : QuotedFrom::kConvertedList;
  switch (JudgeNumberText(text)) {
    case NumberText::kAlone:
      if (entry.row) any_row_has_number_ = true;
      return;
    case NumberText::kNoDigits:
      flags_[position] |= kTold;
      // Whether to tell each row or the whole sheet depends on the rows still to come, so the row
      // waits for TellRowsWithoutNumbers.
      if (entry.row) {
        rows_without_number_.push_back(
            {entry.line, entry.row->row, QuotedText(text, from)});
        return;
      }
      {
        const std::string start =
            QuotedText(entry.slash_line ? entry.slash_line->text() : text, from);
        Add(WarningKind::kNoNumber, entry.line,
            start.empty() ? "no entry number (a blank line): written as entry 000"
                          : "no entry number in \"" + start +
                                "\": written as entry 000");
      }
      return;
    case NumberText::kNotAlone:
      if (entry.row) any_row_has_number_ = true;
      Add(WarningKind::kNumberNotAlone, entry.line,
          Where(position) + "entry number " + Quoted(text, from) +
              " reads as entry " + EntryNumberText(entry.fields.number));
      return;
    case NumberText::kTooLarge:
      if (entry.row) any_row_has_number_ = true;
      Add(WarningKind::kNumberNotAlone, entry.line,
          Where(position) + "entry number " + Quoted(text, from) +
              " is too large and reads as entry " +
              EntryNumberText(entry.fields.number));
      return;
  }
}

std::string ListChecker::Where(size_t position) const {
  if (position >= rows_.size()) return "";
  return "row " + std::to_string(rows_[position]) + ": ";
}

// Called when the next line starts, and from Finish for the last line. Pieces of 255, 255 and 90
// bytes are told as "a line of 600 bytes is cut into 3 entries"; a line in one piece adds nothing.
void ListChecker::EndCutLine() {
  if (cut_.pieces > 1) {
    std::vector<std::string> numbers;
    for (size_t i = 0; i < cut_.numbers.size() && i < kNamed; ++i) {
      numbers.push_back(EntryNumberText(cut_.numbers[i]));
    }
    Add(WarningKind::kCutLine, cut_.line,
        "a line of " + std::to_string(cut_.bytes) + " bytes is cut into " +
            std::to_string(cut_.pieces) + " entries, numbered " +
            NamedList(numbers, cut_.pieces) +
            " (a line holds 255 bytes at most)");
  }
  cut_ = CutLine();
}

void ListChecker::TellRowsWithoutNumbers() {
  if (rows_without_number_.empty()) return;
  // One warning stands for the whole sheet when no first cell held a number. If rows 2 to 9 have
  // numbers and row 1 says "No.", only row 1 is told, with the hint about a header.
  if (!any_row_has_number_) {
    Add(WarningKind::kNoNumber, rows_without_number_.front().line,
        "no row has a number in its first cell, so every entry is 000; for "
        "a list without numbers use --auto-number");
    return;
  }
  for (const RowWithoutNumber& row : rows_without_number_) {
    std::string text = "row " + std::to_string(row.row) +
                       ": the number cell \"" + row.cell +
                       "\" is not a number: written as entry 000";
    if (row.row == 1) text += "; if this row is a header, use --header";
    Add(WarningKind::kNoNumber, row.line, std::move(text));
  }
}

void ListChecker::TellDuplicates(const NumberList& page_numbers) {
  const uint32_t count =
      static_cast<uint32_t>(std::min(page_numbers.size(), flags_.size()));
  std::vector<uint32_t> order;
  for (uint32_t k = 0; k < count; ++k) {
    if (!(flags_[k] & kTold)) order.push_back(k);
  }
  // A stable sort keeps entries of one number in list order, so neighbours are successive uses of
  // it. Numbers 1, 2, 1, 1 give the order 0, 2, 3, 1 and the pairs (2, 0) and (3, 2): position 3
  // replaces the pages of position 2, not of 0.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return page_numbers[a] < page_numbers[b];
  });
  // Each later entry of a number, with the one before it.
  std::vector<std::pair<uint32_t, uint32_t>> later_and_earlier;
  for (size_t i = 1; i < order.size(); ++i) {
    if (page_numbers[order[i]] == page_numbers[order[i - 1]]) {
      later_and_earlier.emplace_back(order[i], order[i - 1]);
    }
  }
  order = std::vector<uint32_t>();
  // Back to list order, so that the warnings kept before kMaxShown is reached are the earliest
  // ones.
  std::sort(later_and_earlier.begin(), later_and_earlier.end());
  for (const auto& [later, earlier] : later_and_earlier) {
    const std::string there =
        rows_.empty() ? "line " + std::to_string(lines_[earlier])
                      : "row " + std::to_string(rows_[earlier]);
    Add(WarningKind::kDuplicate, lines_[later],
        Where(later) + "entry " + EntryNumberText(page_numbers[later]) +
            " again: its pages replace those of " + there);
  }
}

void ListChecker::TellMissingFields() {
  if (!rows_.empty()) return;  // cells are empty text, never "(null)"
  // Lines told already, and lines whose last fields a cut or a NUL took,
  // are not counted.
  auto counted = [this](size_t k) { return !(flags_[k] & (kTold | kFieldsCut)); };
  size_t first = 0;
  bool any = false;
  bool no_labels = true;
  for (size_t k = 0; k < flags_.size(); ++k) {
    if (!counted(k)) continue;
    if (!any) first = k;
    any = true;
    no_labels = no_labels && (flags_[k] & kNoLabel);
  }
  // With nothing counted, no_labels is still true from its start, so without this return an empty
  // list would be told to have no labels.
  if (!any) return;
  if (no_labels) {
    Add(WarningKind::kMissingFields, lines_[first],
        "no line has a label (a fourth field), so every page shows "
        "\"(null)\" in its place");
  }
  // Labels missing everywhere have had their warning and are not counted again. If three lines all
  // lack a label and the second also lacks an answer, only the second is named here.
  const uint8_t missing = kNoWord | kNoAnswer | (no_labels ? 0 : kNoLabel);
  std::vector<std::string> named;
  size_t total = 0;
  uint32_t first_line = 0;
  for (size_t k = 0; k < flags_.size(); ++k) {
    if (!counted(k) || !(flags_[k] & missing)) continue;
    if (total == 0) first_line = lines_[k];
    if (named.size() < kNamed) named.push_back(std::to_string(lines_[k]));
    ++total;
  }
  if (total == 0) return;
  Add(WarningKind::kMissingFields, first_line,
      std::to_string(total) + (total == 1 ? " line has" : " lines have") +
          " fewer than four fields, shown as \"(null)\" on the pages: " +
          (total == 1 ? "line " : "lines ") + NamedList(named, total));
}

void ListChecker::TellUnreachable(const NumberList& page_numbers,
                                  const NumberList& checked_numbers) {
  const Reachability walk = WalkFromTheFirstEntry(page_numbers, checked_numbers);
  std::vector<uint32_t> run;  // positions of unreached entries in a row
  // Tells the collected run as one warning and empties it: entries 003, 004 and 005 become
  // "entries 003-005 (3) are".
  auto tell = [&] {
    if (run.empty()) return;
    const std::string first = EntryNumberText(page_numbers[run.front()]);
    const std::string last = EntryNumberText(page_numbers[run.back()]);
    std::string text =
        run.size() == 1
            ? "entry " + first + " is"
            : "entries " + first + "-" + last + " (" +
                  std::to_string(run.size()) + ") are";
    Add(WarningKind::kUnreachable, lines_[run.front()],
        Where(run.front()) + text +
            " never reached by NEXT from the first entry, only from the index");
    run.clear();
  };
  for (size_t i = 0; i < walk.page_owners.size(); ++i) {
    const uint32_t k = walk.page_owners[i];
    if (k < flags_.size() && (flags_[k] & kTold)) continue;
    if (walk.reached[i]) {
      tell();
    } else {
      run.push_back(k);
    }
  }
  // A run that lasts to the end has no reached entry after it that would tell it.
  tell();
}

ListWarnings ListChecker::Finish(const EntryReader& reader,
                                 bool bytes_after_ctrl_z,
                                 const NumberList& page_numbers,
                                 const NumberList& checked_numbers) {
  EndCutLine();
  ListWarnings warnings;
  // An ASCII character in UTF-16LE has its NUL second, at an odd offset, so more NULs there mean
  // little-endian.
  if (LooksLikeUtf16()) {
    // Every other warning would follow from reading it the wrong way.
    const char* name = nuls_[1] >= nuls_[0] ? "utf-16le" : "utf-16be";
    warnings.groups.push_back(
        {WarningKind::kLooksLikeUtf16,
         {{1, std::string("the list looks like UTF-16 without a byte order "
                          "mark (a NUL byte in every other place) but was "
                          "read as Shift_JIS; name its encoding with "
                          "--encoding=") + name}},
         0});
    return warnings;
  }
  const std::optional<EntryReader::CtrlZ> ctrl_z = reader.ctrl_z();
  for (uint32_t line : reader.malformed_lines()) {
    // Lines after the one the Ctrl-Z stands on are not part of the list. Leaving the loop here
    // relies on malformed_lines() being in line order.
    if (ctrl_z && line > ctrl_z->line) break;
    Add(WarningKind::kMalformedUnicode, line,
        "malformed " + std::string(EncodingName(encoding_)) +
            ", shown as U+FFFD");
  }
  if (ctrl_z && bytes_after_ctrl_z) {
    Add(WarningKind::kCtrlZ, ctrl_z->line,
        "a Ctrl-Z byte (0x1A) ends the list here: nothing after it is read");
  }
  TellRowsWithoutNumbers();
  TellDuplicates(page_numbers);
  TellMissingFields();
  TellUnreachable(page_numbers, checked_numbers);

  // Groups end up in the order of WarningKind and the warnings within each by line; the stable
  // sorts keep warnings of one line in the order they were added.
  for (WarningGroup& group : groups_) {
    std::stable_sort(group.shown.begin(), group.shown.end(),
                     [](const ListWarning& a, const ListWarning& b) {
                       return a.line < b.line;
                     });
  }
  std::stable_sort(groups_.begin(), groups_.end(),
                   [](const WarningGroup& a, const WarningGroup& b) {
                     return a.kind < b.kind;
                   });
  warnings.groups = std::move(groups_);
  return warnings;
}

}  // namespace tangocho
