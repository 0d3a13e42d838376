#include "site/site_builder.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "site/classic_pages.h"
#include "site/list_check.h"
#include "site/modern_page_set.h"
#include "site/old_pages.h"
#include "site/page_set.h"
#include "site/sheet_guess.h"
#include "site/site_files.h"
#include "wordlist/byte_fingerprint.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_passes.h"
#include "wordlist/sheet_format.h"

namespace tangocho {

namespace {

// The page pass's side: takes each entry as the reader hands it out and
// has its pages written before the next entry is read.
class PageMaker : public EntrySink {
 public:
  PageMaker(size_t expected, PageSet* pages, ListCheck* check,
            SiteReporter& reporter)
      : expected_(expected), pages_(pages), check_(check), reporter_(reporter) {
    page_numbers_.reserve(expected);
  }

  void OnEntry(const ListEntry& entry) override {
    const size_t k = page_numbers_.size();
    page_numbers_.push_back(entry.fields.number);
    if (check_) check_->OnPagesEntry(entry);
    if (pages_) pages_->OnEntry(entry, k);
    reporter_.PagesWritten(k + 1, expected_);
  }

  const NumberList& page_numbers() const { return page_numbers_; }

 private:
  size_t expected_;   // the entries the number pass found
  PageSet* pages_;    // none when nothing is written
  ListCheck* check_;  // none when the list is not checked
  SiteReporter& reporter_;
  NumberList page_numbers_;
};

std::unique_ptr<ByteSource> OpenList(WordListOpener& list,
                                     SiteReporter& reporter) {
  std::unique_ptr<ByteSource> source = list.Open();
  if (!source) reporter.CannotOpenList(list.error());
  return source;
}

bool IsModern(const SiteOptions& options) {
  return options.pages.set == PageSetKind::kModern;
}

// How both passes read the entries' fields: as the pages that are written
// show them. A run that writes no pages reads them as the classic pages,
// as the checker does.
FieldText FieldTextOf(const SiteOptions& options, const BuildRun& run) {
  return IsModern(options) && run.write_files ? FieldText::kUtf8
                                              : FieldText::kShiftJis;
}

std::unique_ptr<PageSet> MakePageSet(const ListNumbers& listed,
                                     const SiteOptions& options,
                                     const BuildRun& run,
                                     ModernFactsByEncoding& facts,
                                     const OutputFolder& folder,
                                     SiteFiles& files) {
  if (IsModern(options)) {
    PageOptions pages = options.pages;
    pages.title = pages.title.value_or(run.list_title);
    return std::make_unique<ModernPages>(listed.numbers, pages,
                                         facts.Of(listed.encoding),
                                         folder.disk(), files);
  }
  return std::make_unique<ClassicPages>(listed.numbers, options.pages, files);
}

// The columns of row 1 that read as a header's, for the warning of a row
// 1 read as an entry.
std::vector<std::string> NamesIn(const std::vector<std::string>& cells) {
  std::vector<std::string> names;
  for (const std::string& cell : cells) {
    if (NameOfColumn(cell) != ColumnName::kNone) names.push_back(cell);
  }
  return names;
}

SiteSummary BuildSiteOf(WordListOpener& list, const OutputFolder& folder,
                        const SiteOptions& told, const BuildRun& run,
                        SiteReporter& reporter) {
  SiteSummary summary;
  // What the user left untold of a sheet's shape is read from its rows
  // first, and the list is then read as that shape says.
  SiteOptions options = told;
  std::optional<GuessedShape> guessed;
  if (LeavesShapeToGuess(told.format)) {
    guessed = GuessSheetShape(list, told, reporter);
    if (!guessed) return summary;
    options.format = FormatOfShape(told.format, guessed->shape);
  }
  std::unique_ptr<ByteSource> source = OpenList(list, reporter);
  if (!source) return summary;
  // Both passes read the entries alike; the modern pages guess the fields'
  // languages and find the repeated words in the number pass, as they read
  // them.
  const FieldText text = FieldTextOf(options, run);
  ModernFactsByEncoding facts;
  // Each pass takes the fingerprint of what it reads, so a list saved
  // again between them or during one is told.
  FingerprintedSource number_read(*source);
  const ListNumbers listed =
      NumberPass(number_read, options.encoding, options.format, text,
                 text == FieldText::kUtf8 ? &facts : nullptr);
  if (!listed.read_whole) {
    reporter.CannotReadList(source->error());
    return summary;
  }
  facts.KeepOnly(listed.encoding);
  if (guessed) {
    reporter.SheetShapeGuessed(
        options.format.syntax,
        DescribeSheetShape(guessed->shape, guessed->look.rows,
                           static_cast<uint32_t>(listed.numbers.size())));
  }
  const ListFingerprint number_pass = number_read.Fingerprint();

  source.reset();
  source = OpenList(list, reporter);
  if (!source) return summary;
  SiteFiles files(folder, list.guard(), reporter);
  files.ExpectEntries(listed.numbers.size());
  std::unique_ptr<PageSet> pages;
  if (run.write_files) {
    pages = MakePageSet(listed, options, run, facts, folder, files);
  }
  std::optional<ListCheck> check;
  if (run.check_list) {
    check.emplace(listed.encoding, options.format, text);
    check->ExpectEntries(listed.numbers.size());
  }
  if (check && guessed && guessed->shape.first_row_looks_like_a_header) {
    check->NoteHeaderLikeFirstRow(guessed->look.first_row_line,
                                  guessed->look.first_row_row,
                                  NamesIn(guessed->look.rows.first_row));
  }
  ListCheck* checking = check ? &*check : nullptr;
  PageMaker maker(listed.numbers.size(), pages.get(), checking, reporter);
  EntryReader reader(listed.encoding, options.format, text);
  FingerprintedSource page_read(*source);
  CheckedSource checked_source(page_read, checking);
  if (!ReadWholeList(checked_source, reader, maker)) {
    reporter.CannotReadList(source->error());
    return summary;
  }
  // Taken before the check looks past a Ctrl-Z, where no pass reads.
  summary.list_changed = page_read.Fingerprint() != number_pass;
  ListWarnings warnings;
  if (check) {
    warnings = check->Finish(reader, *source, maker.page_numbers(),
                             listed.numbers, /*classic=*/!IsModern(options));
  }
  summary.entries = maker.page_numbers().size();
  reporter.EntriesCounted(summary.entries);
  source.reset();

  const bool wrote_pages = pages != nullptr;
  if (pages) pages->Finish(maker.page_numbers());
  // What the pages kept of the list (the listings' rows, the repeated
  // words) is given back before the folder is read for old pages.
  pages.reset();
  bool removal_failed = false;
  if (wrote_pages && run.remove_old_pages && IsModern(options)) {
    const OldPagesRemoved old = RemoveOldModernPages(
        folder, maker.page_numbers(), list.guard(), reporter);
    summary.old_pages_removed = old.removed;
    removal_failed = old.any_failed;
  }
  summary.list_read = true;
  const SiteFiles::FileCounts counts = files.CountFiles();
  summary.files = counts.in_place;
  summary.unchanged = counts.unchanged;
  summary.any_file_failed = files.any_failed() || removal_failed;
  summary.warnings = warnings.count();
  if (check) reporter.ListChecked(warnings);
  return summary;
}

}  // namespace

SiteSummary BuildSite(WordListOpener& list, const OutputFolder& folder,
                      const SiteOptions& options, const BuildRun& run,
                      SiteReporter& reporter) {
  // Memory that runs out (a list cell of hundreds of megabytes under a
  // limit) ends the build as a list that cannot be read does: what was
  // made for it is given back as the exception passes.
  try {
    return BuildSiteOf(list, folder, options, run, reporter);
  } catch (const ListOutOfMemory& out_of_memory) {
    reporter.OutOfMemory(out_of_memory.place);
  } catch (const std::bad_alloc&) {
    reporter.OutOfMemory(ReadingPlace{});
  }
  return SiteSummary{};
}

}  // namespace tangocho
