#include "site/site_builder.h"

#include <memory>

#include "site/next_link.h"
#include "site/site_writer.h"
#include "wordlist/entry_reader.h"
#include "wordlist/list_passes.h"

namespace tangocho {

namespace {

// The page pass's side: takes each entry as the reader hands it out and
// writes its two pages before the next entry is read.
class PageMaker : public EntrySink {
 public:
  PageMaker(const NumberList& checked_numbers, SiteWriter* writer,
            SiteReporter& reporter)
      : checked_numbers_(checked_numbers),
        writer_(writer),
        reporter_(reporter) {}

  void OnEntry(const ListEntry& entry) override {
    const size_t k = page_numbers_.size();
    page_numbers_.push_back(entry.fields.number);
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
  SiteWriter* writer_;  // none when nothing is written
  SiteReporter& reporter_;
  NumberList page_numbers_;
};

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
  const CheckedList checked =
      CheckPass(*source, options.encoding, options.format);
  if (!checked.read_whole) {
    reporter.CannotReadList(source->error());
    return summary;
  }

  source.reset();
  source = OpenList(list, reporter);
  if (!source) return summary;
  SiteWriter writer(folder, list.identity(), reporter);
  PageMaker pages(checked.numbers,
                  options.write_files ? &writer : nullptr, reporter);
  EntryReader reader(checked.encoding, options.format);
  if (!ReadWholeList(*source, reader, pages)) {
    reporter.CannotReadList(source->error());
    return summary;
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
  return summary;
}

}  // namespace tangocho
