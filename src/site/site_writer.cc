/*
 * Renders pages into memory, puts them on disk through SiteFile, and turns each file's outcome
 * into a report and a count. A file goes through Open, Write and Finish in that order; Finish
 * closes it and yields the outcome. Outcomes of word pages wait in page_pairs_ until CountFiles
 * settles repeated numbers, while the index and the style sheet are tallied into other_files_ as
 * soon as they close.
 */
#include "site/site_writer.h"

#include <algorithm>

#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/page_text.h"
#include "pages/question_page.h"
#include "pages/style_sheet.h"
#include "pages/text_constants.h"

namespace tangocho {

namespace {

bool InPlace(FileOutcome outcome) {
  return outcome == FileOutcome::kWritten || outcome == FileOutcome::kUnchanged;
}

// An unchanged file raises both counts, so `unchanged` is a part of `in_place` and not an addition
// to it.
void Tally(FileOutcome outcome, SiteWriter::FileCounts* counts) {
  if (InPlace(outcome)) ++counts->in_place;
  if (outcome == FileOutcome::kUnchanged) ++counts->unchanged;
}

}  // namespace

std::unique_ptr<SiteFile> SiteWriter::Open(
    std::string_view name, std::optional<std::string_view> whole_page) {
  auto file = std::make_unique<SiteFile>(folder_, name, word_list_,
                                         whole_page, last_was_empty_);
  // A file settled while opening leaves the hint as the file before it set it.
  if (!file->early_outcome()) last_was_empty_ = file->was_empty();
  Report(*file, name);
  return file;
}

void SiteWriter::Report(const SiteFile& file, std::string_view name) {
  if (!file.early_outcome()) return;
  switch (*file.early_outcome()) {
    case FileOutcome::kCannotCreate:
      any_failed_ = true;
      reporter_.CannotCreate(name, file.error());
      break;
    case FileOutcome::kIsWordList:
      any_failed_ = true;
      reporter_.IsTheWordList(name);
      break;
    default:
      break;
  }
}

FileOutcome SiteWriter::Finish(SiteFile& file, std::string_view name) {
  // Taken before Close, so a failure that Open has already reported is not told a second time.
  const bool reported = file.early_outcome().has_value();
  FileOutcome outcome = file.Close();
  if (reported) return outcome;
  if (outcome == FileOutcome::kCannotWrite) {
    any_failed_ = true;
    reporter_.CannotWrite(name, file.error());
  } else if (outcome == FileOutcome::kCannotCreate) {
    // A read-only file whose bytes turned out to differ.
    any_failed_ = true;
    reporter_.CannotCreate(name, file.error());
  }
  return outcome;
}

void SiteWriter::Count(FileOutcome outcome) { Tally(outcome, &other_files_); }

void SiteWriter::WriteWordPages(const WordEntry& entry,
                                std::optional<int32_t> next) {
  question_page_.clear();
  RenderQuestionPage(entry, &question_page_);
  answer_page_.clear();
  RenderAnswerPage(entry, next, &answer_page_);

  const PageName question_name =
      MakePageName(kQuestionPageFormat, entry.number);
  const PageName answer_name = MakePageName(kAnswerPageFormat, entry.number);
  std::unique_ptr<SiteFile> question = Open(question_name.data(), question_page_);
  std::unique_ptr<SiteFile> answer = Open(answer_name.data(), answer_page_);

  question->Write(question_page_);
  FileOutcome question_outcome = Finish(*question, question_name.data());
  answer->Write(answer_page_);
  FileOutcome answer_outcome = Finish(*answer, answer_name.data());
  // Failed outcomes are kept too: if a later entry of the same number failed, its failure must
  // replace the earlier success in the count.
  page_pairs_.push_back({entry.number, question_outcome, answer_outcome});
}

void SiteWriter::WriteIndexPage(std::span<const int32_t> numbers) {
  // Written a block of rows at a time, so its size in memory stays the
  // same however long the list is. The last block goes out with the
  // tail, so an index of one block is one write.
  constexpr size_t kCellsPerBlock = 500;
  std::unique_ptr<SiteFile> file = Open(kIndexPageName, std::nullopt);
  std::string block;
  RenderIndexHead(pages_, &block);
  // With 1200 numbers, the blocks starting at 0 and 500 are written here, and the one at 1000
  // waits for the tail: three writes. With none, the head and tail go out alone.
  for (size_t first = 0; first < numbers.size(); first += kCellsPerBlock) {
    RenderIndexCells(numbers, first, first + kCellsPerBlock, &block);
    if (first + kCellsPerBlock < numbers.size()) {
      file->Write(block);
      block.clear();
    }
  }
  RenderIndexTail(&block);
  file->Write(block);
  Count(Finish(*file, kIndexPageName));
}

void SiteWriter::WriteStyleSheet() {
  std::unique_ptr<SiteFile> file = Open(kStyleSheetName, kStyleSheet);
  file->Write(kStyleSheet);
  Count(Finish(*file, kStyleSheetName));
}

SiteWriter::FileCounts SiteWriter::CountFiles() {
  std::vector<PagePair>& last_of_each = page_pairs_;
  // The sort must be stable: equal numbers keep the order they were written in, so the last of
  // each run is the latest entry. Numbers 7, 3, 7 become 3, 7, 7, and the first 7 is skipped
  // below.
  std::stable_sort(
      last_of_each.begin(), last_of_each.end(),
      [](const PagePair& a, const PagePair& b) { return a.number < b.number; });
  FileCounts counts = other_files_;
  for (size_t i = 0; i < last_of_each.size(); ++i) {
    if (i + 1 < last_of_each.size() &&
        last_of_each[i + 1].number == last_of_each[i].number) {
      continue;
    }
    Tally(last_of_each[i].question, &counts);
    Tally(last_of_each[i].answer, &counts);
  }
  return counts;
}

}  // namespace tangocho
