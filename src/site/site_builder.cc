#include "site/site_builder.h"

#include <memory>
#include <optional>

#include "check/list_checker.h"
#include "navigation/next_link.h"
#include "site/site_writer.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_passes.h"

namespace tangocho {

namespace {

// The page pass's side: takes each entry as the reader hands it out and
// writes its two pages before the next entry is read.
class PageMaker : public EntrySink {
 public:
  PageMaker(const NumberList& list_numbers, SiteWriter* writer,
            ListChecker* checker, SiteReporter& reporter)
      : checked_numbers_(list_numbers),
        writer_(writer),
        checker_(checker),
        reporter_(reporter) {}

  void OnEntry(const ListEntry& entry) override {
    const size_t k = page_numbers_.size();
    page_numbers_.push_back(entry.fields.number);
    if (checker_) checker_->OnEntry(entry);
    if (writer_) {
      writer_->WriteWordPages(
          entry.fields,
          NextEntryNumber(entry.fields.number, k, checked_numbers_));
    }
    reporter_.PagesWritten(k + 1, checked_numbers_.size());
  }

  const NumberList& page_numbers() const { return page_numbers_; }

 private:
  const NumberList& checked_numbers_;
  SiteWriter* writer_;    // none when nothing is written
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

}  // namespace

SiteSummary BuildSite(WordListOpener& list, const OutputFolder& folder,
                      const SiteOptions& options, SiteReporter& reporter) {
  SiteSummary summary;
  std::unique_ptr<ByteSource> source = OpenList(list, reporter);
  if (!source) return summary;
  const ListNumbers listed =
      NumberPass(*source, options.encoding, options.format);
  if (!listed.read_whole) {
    reporter.CannotReadList(source->error());
    return summary;
  }

  source.reset();
  source = OpenList(list, reporter);
  if (!source) return summary;
  SiteWriter writer(folder, list.identity(), options.pages, reporter);
  std::optional<ListChecker> checker;
  if (options.check_list) checker.emplace(listed.encoding);
  ListChecker* checking = checker ? &*checker : nullptr;
  PageMaker pages(listed.numbers, options.write_files ? &writer : nullptr,
                  checking, reporter);
  EntryReader reader(listed.encoding, options.format);
  CheckedSource checked_source(*source, checking);
  if (!ReadWholeList(checked_source, reader, pages)) {
    reporter.CannotReadList(source->error());
    return summary;
  }
  ListWarnings warnings;
  if (checker) {
    warnings = checker->Finish({reader, BytesAfterCtrlZ(reader, *source),
                                pages.page_numbers(), listed.numbers});
  }
  summary.entries = pages.page_numbers().size();
  reporter.EntriesCounted(summary.entries);
  source.reset();

  if (options.write_files) {
    writer.WriteIndexPage(pages.page_numbers());
    writer.WriteStyleSheet();
  }
  summary.list_read = true;
  const SiteWriter::FileCounts counts = writer.CountFiles();
  summary.files = counts.in_place;
  summary.unchanged = counts.unchanged;
  summary.any_file_failed = writer.any_failed();
  summary.warnings = warnings.count();
  if (checker) reporter.ListChecked(warnings);
  return summary;
}

}  // namespace tangocho
