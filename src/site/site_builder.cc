#include "site/site_builder.h"

#include <memory>
#include <new>
#include <optional>

#include "check/list_checker.h"
#include "site/classic_pages.h"
#include "site/modern_pages.h"
#include "site/old_pages.h"
#include "site/page_set.h"
#include "site/site_files.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_passes.h"

namespace tangocho {

namespace {

// The page pass's side: takes each entry as the reader hands it out and
// has its pages written before the next entry is read.
class PageMaker : public EntrySink {
 public:
  PageMaker(size_t expected, PageSet* pages, ListChecker* checker,
            SiteReporter& reporter)
      : expected_(expected),
        pages_(pages),
        checker_(checker),
        reporter_(reporter) {}

  void OnEntry(const ListEntry& entry) override {
    const size_t k = page_numbers_.size();
    page_numbers_.push_back(entry.fields.number);
    if (checker_) checker_->OnEntry(entry);
    if (pages_) pages_->OnEntry(entry, k);
    reporter_.PagesWritten(k + 1, expected_);
  }

  const NumberList& page_numbers() const { return page_numbers_; }

 private:
  size_t expected_;       // the entries the number pass found
  PageSet* pages_;        // none when nothing is written
  ListChecker* checker_;  // none when the list is not checked
  SiteReporter& reporter_;
  NumberList page_numbers_;
};

// Hands the list's bytes to the checker on their way to the reader.
class CheckedSource : public ByteSource {
 public:
  CheckedSource(ByteSource& source, ListChecker* checker)
      : source_(source), checker_(checker) {}
  size_t Read(char* buffer, size_t capacity) override {
    size_t n = source_.Read(buffer, capacity);
    if (checker_) checker_->OnRawBytes({buffer, n});
    return n;
  }
  int error() const override { return source_.error(); }

 private:
  ByteSource& source_;
  ListChecker* checker_;
};

// True when a Ctrl-Z that ended the list had more of the file after it.
// The reader saw the rest of the block the Ctrl-Z stood in; a Ctrl-Z at
// the very end of a block takes one more byte to tell.
bool BytesAfterCtrlZ(const EntryReader& reader, ByteSource& source) {
  if (!reader.ctrl_z()) return false;
  if (reader.ctrl_z()->bytes_after) return true;
  char byte;
  return source.Read(&byte, 1) > 0;
}

std::unique_ptr<ByteSource> OpenList(WordListOpener& list,
                                     SiteReporter& reporter) {
  std::unique_ptr<ByteSource> source = list.Open();
  if (!source) reporter.CannotOpenList(list.error());
  return source;
}

bool IsModern(const SiteOptions& options) {
  return options.pages.set == PageSetKind::kModern;
}

// What else the number pass must see: the modern pages guess the
// languages of the fields they are not told, and find the words that
// repeat.
AlsoSeeing ModernFactsToLearn(const SiteOptions& options, const BuildRun& run) {
  if (!IsModern(options) || !run.write_files) return {};
  return [] { return std::make_unique<ModernListFacts>(); };
}

// The list's format as the pages want it: the modern pages break a line
// of an answer at a line end, as they show it.
ListFormat PageFormat(const SiteOptions& options) {
  ListFormat format = options.format;
  if (IsModern(options)) format.answer_join = "\n";
  return format;
}

std::unique_ptr<PageSet> MakePageSet(const ListNumbers& listed,
                                     const SiteOptions& options,
                                     const BuildRun& run,
                                     const OutputFolder& folder,
                                     SiteFiles& files) {
  if (IsModern(options)) {
    PageOptions pages = options.pages;
    pages.title = pages.title.value_or(run.list_title);
    return std::make_unique<ModernPages>(
        listed.numbers, pages, static_cast<ModernListFacts*>(listed.also.get()),
        folder.disk(), files);
  }
  return std::make_unique<ClassicPages>(listed.numbers, options.pages, files);
}

SiteSummary BuildSiteOf(WordListOpener& list, const OutputFolder& folder,
                        const SiteOptions& options, const BuildRun& run,
                        SiteReporter& reporter) {
  SiteSummary summary;
  std::unique_ptr<ByteSource> source = OpenList(list, reporter);
  if (!source) return summary;
  // Both passes read the entries alike: the modern pages guess the
  // answers' language from the number pass's.
  const ListNumbers listed = NumberPass(*source, options.encoding,
                                       PageFormat(options),
                                       ModernFactsToLearn(options, run));
  if (!listed.read_whole) {
    reporter.CannotReadList(source->error());
    return summary;
  }

  source.reset();
  source = OpenList(list, reporter);
  if (!source) return summary;
  SiteFiles files(folder, list.guard(), reporter);
  std::unique_ptr<PageSet> pages;
  if (run.write_files) pages = MakePageSet(listed, options, run, folder, files);
  std::optional<ListChecker> checker;
  if (run.check_list) checker.emplace(listed.encoding);
  ListChecker* checking = checker ? &*checker : nullptr;
  PageMaker maker(listed.numbers.size(), pages.get(), checking, reporter);
  EntryReader reader(listed.encoding, PageFormat(options));
  CheckedSource checked_source(*source, checking);
  if (!ReadWholeList(checked_source, reader, maker)) {
    reporter.CannotReadList(source->error());
    return summary;
  }
  ListWarnings warnings;
  if (checker) {
    const bool classic = !IsModern(options);
    warnings = checker->Finish({reader, BytesAfterCtrlZ(reader, *source),
                                maker.page_numbers(), listed.numbers,
                                /*next_walk=*/classic,
                                /*fields_show_null=*/classic});
  }
  summary.entries = maker.page_numbers().size();
  reporter.EntriesCounted(summary.entries);
  source.reset();

  if (pages) pages->Finish(maker.page_numbers());
  bool removal_failed = false;
  if (pages && run.remove_old_pages && IsModern(options)) {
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
  if (checker) reporter.ListChecked(warnings);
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
