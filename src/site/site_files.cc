/*
 * Writes the files of a site through SiteFile, reports the ones that fail and keeps the outcomes
 * for a final count. Each file passes through NoteOpened, then its writes, then Finish, which
 * closes it and yields its outcome. A hint, last_was_empty_, goes from one opened file to the
 * next. Outcomes of entry pages wait, by entry number, until CountFiles settles repeated numbers,
 * while those of other files are tallied as soon as they are finished.
 */
#include "site/site_files.h"

#include <algorithm>

namespace tangocho {

namespace {

bool InPlace(FileOutcome outcome) {
  return outcome == FileOutcome::kWritten || outcome == FileOutcome::kUnchanged;
}

// An unchanged file raises both counts, so unchanged is a part of in_place: one file written and
// one unchanged give 2 and 1. A failed file raises neither.
void Tally(FileOutcome outcome, SiteFiles::FileCounts* counts) {
  if (InPlace(outcome)) ++counts->in_place;
  if (outcome == FileOutcome::kUnchanged) ++counts->unchanged;
}

}  // namespace

std::unique_ptr<SiteFile> SiteFiles::Open(
    std::string_view name, std::optional<std::string_view> whole_page) {
  auto file = std::make_unique<SiteFile>(folder_, name, word_list_,
                                         whole_page, last_was_empty_);
  NoteOpened(*file, name);
  return file;
}

void SiteFiles::NoteOpened(const SiteFile& file, std::string_view name) {
  // A file whose outcome was settled by its opening leaves the hint as the file before it set it.
  if (!file.early_outcome()) last_was_empty_ = file.was_empty();
  Report(file, name);
}

void SiteFiles::Report(const SiteFile& file, std::string_view name) {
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
    case FileOutcome::kMayBeWordList:
      any_failed_ = true;
      reporter_.MayBeTheWordList(name);
      break;
    case FileOutcome::kIsSymbolicLink:
      any_failed_ = true;
      reporter_.IsASymbolicLink(name);
      break;
    // Any other early outcome passes without a report and leaves any_failed_ alone.
    default:
      break;
  }
}

FileOutcome SiteFiles::Finish(SiteFile& file, std::string_view name) {
  // Asked before Close, so it speaks of the opening alone: a failure Report has already told is
  // not told again below.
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

// A whole file is opened, written and closed in one call: its SiteFile
// stands on the stack, not in a heap block of its own for every page.

void SiteFiles::WritePage(int32_t number, std::string_view name,
                          std::string_view page) {
  SiteFile file(folder_, name, word_list_, page, last_was_empty_);
  NoteOpened(file, name);
  file.Write(page);
  entry_pages_.push_back({number, {Finish(file, name)}, 1});
}

void SiteFiles::WritePagePair(int32_t number, std::string_view first_name,
                              std::string_view first_page,
                              std::string_view second_name,
                              std::string_view second_page) {
  SiteFile first(folder_, first_name, word_list_, first_page,
                 last_was_empty_);
  NoteOpened(first, first_name);
  // Opened after NoteOpened has seen the first file, so the hint used here already reflects that
  // one.
  SiteFile second(folder_, second_name, word_list_, second_page,
                  last_was_empty_);
  NoteOpened(second, second_name);
  first.Write(first_page);
  const FileOutcome first_outcome = Finish(first, first_name);
  second.Write(second_page);
  const FileOutcome second_outcome = Finish(second, second_name);
  // The 2 tells CountFiles to read both outcomes; WritePage stores 1, and its unused second slot
  // is never tallied.
  entry_pages_.push_back({number, {first_outcome, second_outcome}, 2});
}

void SiteFiles::WriteFile(std::string_view name, std::string_view bytes) {
  SiteFile file(folder_, name, word_list_, bytes, last_was_empty_);
  NoteOpened(file, name);
  file.Write(bytes);
  Tally(Finish(file, name), &other_files_);
}

SiteFiles::InBlocks::InBlocks(SiteFiles& files, std::string_view name)
    : files_(files), name_(name), file_(files.Open(name, std::nullopt)) {}

void SiteFiles::InBlocks::Write(std::string_view block) {
  if (file_) file_->Write(block);
}

void SiteFiles::InBlocks::Fail(int error) {
  if (file_) file_->Fail(error);
}

void SiteFiles::InBlocks::Finish() {
  if (!file_) return;
  // The tally happens only here, so a writer dropped without Finish is not counted. The reset
  // makes a second Finish do nothing.
  Tally(files_.Finish(*file_, name_), &files_.other_files_);
  file_.reset();
}

SiteFiles::InBlocks SiteFiles::WriteInBlocks(std::string_view name) {
  return InBlocks(*this, name);
}

SiteFiles::FileCounts SiteFiles::CountFiles() {
  std::vector<EntryPages>& last_of_each = entry_pages_;
  // Sorts entry_pages_ itself, through the reference. The sort must be stable: records of one
  // number stay in the order they were written, so the last of each run is the latest. Numbers 2,
  // 1, 2 become 1, 2, 2, and the middle record is skipped.
  std::stable_sort(last_of_each.begin(), last_of_each.end(),
                   [](const EntryPages& a, const EntryPages& b) {
                     return a.number < b.number;
                   });
  FileCounts counts = other_files_;
  for (size_t i = 0; i < last_of_each.size(); ++i) {
    if (i + 1 < last_of_each.size() &&
        last_of_each[i + 1].number == last_of_each[i].number) {
      continue;
    }
    for (uint8_t f = 0; f < last_of_each[i].files; ++f) {
      Tally(last_of_each[i].outcomes[f], &counts);
    }
  }
  return counts;
}

}  // namespace tangocho
