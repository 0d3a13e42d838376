#ifndef TANGOCHO_SITE_MODERN_PAGE_SET_H_
#define TANGOCHO_SITE_MODERN_PAGE_SET_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pages/card_sheets.h"
#include "pages/language.h"
#include "pages/modern_pages.h"
#include "pages/page_options.h"
#include "site/page_set.h"
#include "navigation/page_owners.h"
#include "site/repeated_words.h"
#include "site/row_spool.h"
#include "site/site_files.h"
#include "wordlist/byte_fingerprint.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_passes.h"

namespace tangocho {

// The languages a list's words, answers and labels are written in.
class FieldLanguages : public EntrySink {
 public:
  void OnEntry(const ListEntry& entry) override;

  LanguageGuess words;
  LanguageGuess answers;
  LanguageGuess labels;
};

// What the modern pages learn of a list before they write any page: the
// fields' languages and which words repeat. It sees every entry of the
// number pass, read as the modern pages read it.
class ModernListFacts : public EntrySink {
 public:
  void OnEntry(const ListEntry& entry) override {
    languages.OnEntry(entry);
    repeats.OnEntry(entry);
  }

  FieldLanguages languages;
  RepeatedWords repeats;
};

// What the modern pages learn of a list as each way of reading it in the
// number pass finds it.
class ModernFactsByEncoding : public EntrySinksByEncoding {
 public:
  EntrySink& For(ListEncoding encoding) override {
    return found_[static_cast<size_t>(encoding)];
  }
  // What the reading in `encoding` found.
  ModernListFacts& Of(ListEncoding encoding) {
    return found_[static_cast<size_t>(encoding)];
  }
  // Gives back what the other readings found (their repeated words' hashes
  // hold 16 bytes an entry), once the list's encoding is settled.
  void KeepOnly(ListEncoding encoding) {
    for (size_t k = 0; k < found_.size(); ++k) {
      if (k != static_cast<size_t>(encoding)) found_[k] = ModernListFacts();
    }
  }

 private:
  std::array<ModernListFacts, kListEncodingCount> found_;
};

// The modern site: a page for every entry number (word-NNN.html), the
// index, the handout, the test sheet and the cards (each in parts of
// kSheetPartEntries), style.css, the scripts, sheet_words.js, the entries
// for the sheets' script, and what makes it an app that works offline
// (the icons, the manifest and, last, offline.js, whose version is a hash
// of all the others). An entry
// number that stands more than once has one page, the last entry's,
// standing where that entry stands; Prev and Next, the index and the
// sheets follow the list's order over those pages. The rows of the index
// and the sheets are made with each page and kept aside until the page
// pass ends, when the number of pages their heads tell is known; a list
// that fails part way leaves them unwritten.
class ModernPages : public PageSet {
 public:
  // `list_numbers` are the number pass's; `facts` what it learnt of the
  // list, whose repeated words the pages take over. The entries' fields
  // are UTF-8 (FieldText::kUtf8).
  ModernPages(const NumberList& list_numbers, const PageOptions& options,
              ModernListFacts& facts, Disk& disk, SiteFiles& files);

  void OnEntry(const ListEntry& entry, size_t k) override;
  void Finish(const NumberList& page_numbers) override;

 private:
  // The number of the next page in list order after position `k`.
  std::optional<std::string_view> NextPage(size_t k);
  // Writes a page that lists every entry: `head`, the rows kept, the tail.
  void WriteListing(std::string_view name, const std::string& head,
                    RowSpool& rows, const std::string& tail);
  // Writes a file whose bytes count towards the site's version.
  void WriteHashed(std::string_view name, std::string_view bytes);
  // Writes each part of the sheet `stem` (sheet_parts.h): the head
  // `render_head(part, &out)` makes, its rows kept, the tail.
  template <typename RenderHead>
  void WriteSheetParts(std::string_view stem, RowSpool& rows,
                       const std::vector<uint64_t>& starts,
                       RenderHead render_head, const std::string& tail);
  // Starts a new part of the sheets where the part so far is full, and
  // counts the entry `number` into the part.
  void CountIntoPart(const std::string& number);

  const NumberList& list_numbers_;
  SiteFiles& files_;
  ModernSite site_;
  PageOwners owners_;  // the entries whose pages stand
  RepeatedWords repeats_;
  // The entry being written, and what is made of it, kept for their memory.
  ModernEntry entry_;
  std::string page_;
  std::string page_name_;
  std::string previous_page_;  // the number of the last page written
  bool any_page_yet_ = false;
  std::string next_page_;
  size_t next_page_from_ = 0;  // where the search for the next page goes on

  // Every file's bytes so far, and the numbers of the word pages the
  // offline worker keeps.
  FingerprintMaker version_;
  std::string kept_pages_;
  // Where the listings' and the sheets' files are gathered for writing,
  // kept from one file to the next.
  std::string gathered_;

  // The rows of the pages that list every entry, and how many so far.
  RowSpool index_rows_;
  size_t rows_written_ = 0;
  RowSpool handout_rows_;
  RowSpool test_rows_;
  RowSpool card_rows_;
  CardSheets cards_;
  RowSpool sheet_words_;
  // Where each part's rows start in the spools of the sheets.
  std::vector<uint64_t> handout_starts_;
  std::vector<uint64_t> test_starts_;
  std::vector<uint64_t> card_starts_;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_MODERN_PAGE_SET_H_
