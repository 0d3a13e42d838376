#ifndef TANGOCHO_CHECK_LIST_END_CHECKS_H_
#define TANGOCHO_CHECK_LIST_END_CHECKS_H_

#include <vector>

#include "check/entry_checks.h"
#include "check/entry_facts.h"
#include "check/warning_collector.h"
#include "wordlist/list_entry.h"
#include "wordlist/list_format.h"

namespace tangocho {

// The checks that need the whole list, run once the page pass has ended,
// over what the entry checks kept of each entry (`facts`, in list order)
// and the entries' numbers as the page pass read them (`page_numbers`).
// Entries told already for something else are left out of each.

// Rows whose number cell holds no number; one warning instead when no
// row has a number at all (a list for --auto-number), naming the column
// `format` reads the numbers from.
void TellRowsWithoutNumbers(const EntryChecks& entries,
                            const ListFormat& format,
                            WarningCollector& warnings);

// Each entry whose number an earlier entry has, naming the entry before
// it with that number.
void TellDuplicates(const std::vector<EntryFacts>& facts,
                    const NumberList& page_numbers,
                    WarningCollector& warnings);

// Lines of the slash format whose missing fields show as "(null)" (or,
// unless `fields_show_null`, as nothing): counted, the first few named; a
// list without labels at all is told in one line of its own.
void TellMissingFields(const std::vector<EntryFacts>& facts,
                       bool fields_show_null, WarningCollector& warnings);

// Runs of entries whose pages the NEXT walk from the first entry never
// reaches. `list_numbers` are the numbers the NEXT links were made from.
void TellUnreachable(const std::vector<EntryFacts>& facts,
                     const NumberList& page_numbers,
                     const NumberList& list_numbers,
                     WarningCollector& warnings);

}  // namespace tangocho

#endif  // TANGOCHO_CHECK_LIST_END_CHECKS_H_
