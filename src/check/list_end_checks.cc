/*
 * Turns what was kept of each entry into warnings once the whole list has been read. The checks
 * return nothing: each adds to the collector it is given and keeps no state of its own, so they
 * meet only there. An entry's position in the list is the key throughout, indexing its facts and
 * its number alike. The collector keeps the first few warnings of a kind as they arrive, so within
 * a kind the order of adding decides which texts are shown.
 */
#include "check/list_end_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "navigation/reachability.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// How many lines the missing fields' warning names before it counts the
// rest.
constexpr size_t kNamed = 5;

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
std::string Ordinal(size_t n) {
  // The last two digits decide first, since 11 to 13 take "th" whatever their last digit: 111
  // gives 11 and stays "111th", while 21 falls outside that range and becomes "21st".
  const size_t tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

// The warning for a list with no number in the number column: the first
// cell, or the column --columns names.
std::string NoNumberAnywhere(const ListFormat& format) {
  // The index of the number column, or the size of the vector when no column holds a number.
  const std::vector<Column> columns = ColumnsInUse(format);
  const size_t at = static_cast<size_t>(
      std::find(columns.begin(), columns.end(), Column::kNumber) -
      columns.begin());
  // Index 0 and "not found" share the text about the first cell. Otherwise the index counts from 0
  // and the text from 1: with word, answer, label, number the index is 3 and the warning says "the
  // 4th".
  if (at == 0 || at == columns.size()) {
    return "no row has a number in its first cell, so every entry is 000; "
           "for a list without numbers use --auto-number";
  }
  return "no row has a number in its number column (the " + Ordinal(at + 1) +
         "), so every entry is 000; for a list without numbers leave number "
         "out of --columns";
}

}  // namespace

void TellRowsWithoutNumbers(const EntryChecks& entries,
                            const ListFormat& format,
                            WarningCollector& warnings) {
  const auto& rows = entries.rows_without_number();
  if (rows.empty()) return;
  // With no number anywhere, a warning for each row would say the same thing over and over, so one
  // stands for them all, placed at the first such row, and the loop below is not reached.
  if (!entries.any_row_has_number()) {
    warnings.Add(WarningKind::kNoNumber, rows.front().line,
                 NoNumberAnywhere(format));
    return;
  }
  for (const EntryChecks::RowWithoutNumber& row : rows) {
    std::string text = "row " + std::to_string(row.row) +
                       ": the number cell \"" + row.cell +
                       "\" is not a number: written as entry 000";
    // Only the first row can be a header, so the hint would mislead on a later one.
    if (row.row == 1) text += "; if this row is a header, use --header";
    warnings.Add(WarningKind::kNoNumber, row.line, std::move(text));
  }
}

// Finds duplicates by sorting positions instead of numbers, so that each hit still leads back to
// its line. Numbers 1, 5, 2, 5 give the positions 0, 2, 1, 3 in order of number; the neighbours 1
// and 3 are both 005, which gives the pair (3, 1): the fourth entry repeats the second.
void TellDuplicates(const std::vector<EntryFacts>& facts,
                    const NumberList& page_numbers,
                    WarningCollector& warnings) {
  // The shorter of the two bounds the loop, so a position kept in `order` is valid in both.
  const auto count =
      static_cast<uint32_t>(std::min(page_numbers.size(), facts.size()));
  std::vector<uint32_t> order;
  for (uint32_t k = 0; k < count; ++k) {
    // Entries told already drop out on both sides: they are not reported as duplicates, nor named
    // as the earlier use. Two blank lines, both numbered 000, thus make no pair.
    if (!facts[k].told) order.push_back(k);
  }
  // The sort must be stable: entries with the same number have to stay in list order for the left
  // neighbour to be the use just before.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return page_numbers[a] < page_numbers[b];
  });
  // Each later entry of a number, with the one before it.
  std::vector<std::pair<uint32_t, uint32_t>> later_and_earlier;
  for (size_t i = 1; i < order.size(); ++i) {
    // A number used three times gives two pairs, second after first and third after second, not
    // third after first.
    if (page_numbers[order[i]] == page_numbers[order[i - 1]]) {
      later_and_earlier.emplace_back(order[i], order[i - 1]);
    }
  }
  order = std::vector<uint32_t>();  // its memory, before the next
  // Back from number order to list order, by the later entry of each pair, so that the duplicates
  // added first, and so shown, are the earliest in the list.
  std::sort(later_and_earlier.begin(), later_and_earlier.end());
  for (const auto& [later, earlier] : later_and_earlier) {
    const EntryFacts& before = facts[earlier];
    // Row 0 marks an entry of the slash format, which is named by its line; a cell format's entry
    // is named by its row.
    const std::string there = before.row == 0
                                  ? "line " + std::to_string(before.line)
                                  : "row " + std::to_string(before.row);
    warnings.Add(WarningKind::kDuplicate, facts[later].line,
                 WhereIs(facts[later]) + "entry " +
                     EntryNumberText(page_numbers[later]) +
                     " again: its pages replace those of " + there);
  }
}

// Goes over the facts twice: the first pass learns whether any counted line has a label, which the
// second needs to decide if a missing label is worth counting.
void TellMissingFields(const std::vector<EntryFacts>& facts,
                       bool fields_show_null, WarningCollector& warnings) {
  // Cells are empty text, never "(null)".
  if (facts.empty() || facts.front().row != 0) return;
  // Lines told already, and lines whose last fields a cut or a NUL took,
  // are not counted.
  auto counted = [](const EntryFacts& f) { return !f.told && !f.fields_cut; };
  const EntryFacts* first = nullptr;
  bool no_labels = true;
  for (const EntryFacts& f : facts) {
    if (!counted(f)) continue;
    if (!first) first = &f;
    // One counted line with a label is enough to make this false for good.
    no_labels = no_labels && f.no_label;
  }
  // Each entry was told already or lost fields to a cut, so nothing can be said about labels
  // either.
  if (!first) return;
  if (no_labels) {
    warnings.Add(WarningKind::kMissingFields, first->line,
                 fields_show_null
                     ? "no line has a label (a fourth field), so every page "
                       "shows \"(null)\" in its place"
                     : "no line has a label (a fourth field), so no page "
                       "shows one");
  }
  // With no labels anywhere, a missing label is told by the line above.
  auto misses_a_field = [no_labels](const EntryFacts& f) {
    return f.no_word || f.no_answer || (f.no_label && !no_labels);
  };
  std::vector<std::string> named;
  size_t total = 0;
  uint32_t first_line = 0;
  for (const EntryFacts& f : facts) {
    if (!counted(f) || !misses_a_field(f)) continue;
    if (total == 0) first_line = f.line;
    if (named.size() < kNamed) named.push_back(std::to_string(f.line));
    ++total;
  }
  // Still possible after the label warning, when labels are all that is missing.
  if (total == 0) return;
  warnings.Add(WarningKind::kMissingFields, first_line,
               std::to_string(total) +
                   (total == 1 ? " line has" : " lines have") +
                   (fields_show_null
                        ? " fewer than four fields, shown as \"(null)\" on "
                          "the pages: "
                        : " fewer than four fields, left empty on the "
                          "pages: ") +
                   (total == 1 ? "line " : "lines ") + NamedList(named, total));
}

// Walks the pages' owners and gathers neighbouring unreached entries into a run, which is told as
// one warning when a reached entry or the end closes it. Unreached 002, 003 and 004 become
// "entries 002-004 (3)", placed at the line of the first.
void TellUnreachable(const std::vector<EntryFacts>& facts,
                     const NumberList& page_numbers,
                     const NumberList& list_numbers,
                     WarningCollector& warnings) {
  const Reachability walk = WalkFromTheFirstEntry(page_numbers, list_numbers);
  std::vector<uint32_t> run;  // positions of unreached entries in a row
  // Does nothing on an empty run, so it may be called at every reached entry, and clears the run
  // so that the next starts afresh.
  auto tell = [&] {
    if (run.empty()) return;
    const std::string first = EntryNumberText(page_numbers[run.front()]);
    const std::string last = EntryNumberText(page_numbers[run.back()]);
    const std::string which =
        run.size() == 1 ? "entry " + first + " is"
                        : "entries " + first + "-" + last + " (" +
                              std::to_string(run.size()) + ") are";
    warnings.Add(WarningKind::kUnreachable, facts[run.front()].line,
                 WhereIs(facts[run.front()]) + which +
                     " never reached by NEXT from the first entry, only "
                     "from the index");
    run.clear();
  };
  for (size_t i = 0; i < walk.page_owners.size(); ++i) {
    const uint32_t k = walk.page_owners[i];
    // An entry told already is passed over without closing the run: unreached entries on either
    // side of it stay in one warning, and it is not in their count.
    if (k < facts.size() && facts[k].told) continue;
    if (walk.reached[i]) {
      tell();
    } else {
      run.push_back(k);
    }
  }
  // A run that lasts to the end has no reached entry after it to close it.
  tell();
}

}  // namespace tangocho
