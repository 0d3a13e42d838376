#include "site/site_file.h"

#include <algorithm>
#include <cerrno>

namespace tangocho {

namespace {

// The errors of a read-write open that leave hope for a narrower one:
// writing or reading refused to a file that may well be there (its mode,
// an immutable flag, a read-only file system, a running program).
bool MayOpenNarrower(int failure) {
  return failure == EACCES || failure == EPERM || failure == EROFS ||
         failure == ETXTBSY;
}

}  // namespace

SiteFile::SiteFile(const OutputFolder& folder, std::string_view name,
                   const WordListGuard& word_list,
                   std::optional<std::string_view> whole_page,
                   bool likely_new) {
  // A fresh site's files are made this way at the cost of a fresh file
  // with no site: one open, one write, one close. Any failure leaves the
  // decision to the ordinary open below, which then sees the same file.
  // Beside a list of unknown identity only a file made now is surely
  // not the list, so a new file is always tried first.
  if ((likely_new || word_list.unknown()) &&
      folder.OpenFile(name, OpenAccess::kCreateNew, &file_) == 0) {
    was_empty_ = true;
    mode_ = Mode::kNew;
    same_so_far_ = false;
    return;
  }
  int failure = folder.OpenFile(name, OpenAccess::kReadWriteCreate, &file_);
  if (failure == 0) {
    Settle(folder, name, Access::kReadWrite, word_list, whole_page);
    return;
  }
  if (failure == ELOOP) {
    Decide(FileOutcome::kIsSymbolicLink, 0);
    return;
  }
  if (!MayOpenNarrower(failure)) {
    Decide(FileOutcome::kCannotCreate, failure);
    return;
  }
  open_error_ = failure;
  if (folder.OpenFile(name, OpenAccess::kWriteOnly, &file_) == 0) {
    Settle(folder, name, Access::kWriteOnly, word_list, whole_page);
  } else if (folder.OpenFile(name, OpenAccess::kReadOnly, &file_) == 0) {
    Settle(folder, name, Access::kReadOnly, word_list, whole_page);
  } else {
    Decide(FileOutcome::kCannotCreate, failure);
  }
}

SiteFile::~SiteFile() { (void)Close(); }

void SiteFile::Settle(const OutputFolder& folder, std::string_view name,
                      Access access,
                      const WordListGuard& word_list,
                      std::optional<std::string_view> whole_page) {
  FileFacts facts;
  int failure = file_->Inspect(&facts);
  // Compared on the descriptor just opened: whatever name led here, this
  // is the file the bytes would go to.
  const auto is_word_list = [&] {
    return word_list.Is(facts.identity);
  };
  if (failure == 0 && facts.kind == FileKind::kFifo &&
      access == Access::kReadWrite && !is_word_list()) {
    // A read-write open of a FIFO never waits for a reader, which a plain
    // write-only open does; behave as that one. The new opening is
    // examined afresh, in case the name now leads elsewhere.
    access = Access::kWriteOnly;
    failure = file_->ReopenFifoForWriting(folder.PathOf(name));
    if (failure == 0) failure = file_->Inspect(&facts);
  }
  if (failure != 0) {
    Decide(FileOutcome::kCannotCreate,
           access == Access::kReadOnly ? open_error_ : failure);
    return;
  }
  if (is_word_list()) {
    Decide(FileOutcome::kIsWordList, 0);
    return;
  }
  if (word_list.unknown() && facts.kind == FileKind::kRegular) {
    Decide(FileOutcome::kMayBeWordList, 0);
    return;
  }
  if (facts.kind != FileKind::kRegular) {
    if (access == Access::kReadOnly) {
      Decide(FileOutcome::kCannotCreate, open_error_);
    } else {
      mode_ = Mode::kStream;
    }
    return;
  }

  old_size_ = facts.size;
  switch (access) {
    case Access::kReadWrite:
      mode_ = old_size_ == 0 ? Mode::kNew : Mode::kCompare;
      was_empty_ = old_size_ == 0;
      break;
    case Access::kWriteOnly:
      mode_ = Mode::kWriteOnly;
      break;
    case Access::kReadOnly:
      mode_ = Mode::kReadOnly;
      break;
  }
  // A whole page of another size cannot match: no need to read.
  if (whole_page && whole_page->size() != old_size_) same_so_far_ = false;
  if (mode_ == Mode::kReadOnly && whole_page) {
    std::size_t first_difference;
    if (same_so_far_ && HoldsAlready(*whole_page, &first_difference)) {
      Decide(FileOutcome::kUnchanged, 0);
    } else {
      Decide(FileOutcome::kCannotCreate, open_error_);
    }
  }
}

void SiteFile::Decide(FileOutcome outcome, int failure) {
  if (file_) (void)file_->Close();  // nothing was written through it
  early_ = outcome;
  error_ = failure;
}

bool SiteFile::HoldsAlready(std::string_view bytes,
                            std::size_t* first_difference) {
  *first_difference = 0;
  // Bytes that run past the old end are written whole, unread.
  if (offset_ > old_size_ || bytes.size() > old_size_ - offset_) return false;
  old_bytes_.resize(bytes.size());
  std::size_t got = 0;
  // A file that cannot be read back is written over, as if it differed.
  if (file_->ReadAt(offset_, old_bytes_.data(), bytes.size(), &got) != 0) {
    return false;
  }
  auto old_end = old_bytes_.begin() + static_cast<std::ptrdiff_t>(got);
  auto [mine, old] =
      std::mismatch(bytes.begin(), bytes.end(), old_bytes_.begin(), old_end);
  *first_difference = static_cast<std::size_t>(mine - bytes.begin());
  return mine == bytes.end();
}

void SiteFile::Write(std::string_view bytes) {
  if (early_ || outcome_ || failed_ || bytes.empty()) return;
  int failure = 0;
  switch (mode_) {
    case Mode::kNew:
    case Mode::kWriteOnly:
    case Mode::kStream:
      failure = file_->Write(bytes);
      break;
    case Mode::kCompare: {
      std::size_t from = 0;
      if (!same_so_far_ || !HoldsAlready(bytes, &from)) {
        // From the first difference on, everything is written.
        same_so_far_ = false;
        failure = file_->WriteAt(offset_ + from, bytes.substr(from));
      }
      break;
    }
    case Mode::kReadOnly: {
      std::size_t first_difference;
      if (same_so_far_ && !HoldsAlready(bytes, &first_difference)) {
        same_so_far_ = false;
      }
      break;
    }
  }
  if (failure != 0) {
    failed_ = true;
    error_ = failure;
  }
  offset_ += bytes.size();
}

void SiteFile::Fail(int error) {
  if (early_ || outcome_ || failed_) return;
  failed_ = true;
  error_ = error;
}

FileOutcome SiteFile::Close() {
  if (early_) return *early_;
  if (outcome_) return *outcome_;
  const bool held_already = same_so_far_ && offset_ == old_size_;
  if (mode_ == Mode::kReadOnly) {
    (void)file_->Close();  // only read
    outcome_ = held_already ? FileOutcome::kUnchanged
                            : FileOutcome::kCannotCreate;
    error_ = held_already ? 0 : open_error_;
    return *outcome_;
  }
  bool unchanged = mode_ == Mode::kCompare && held_already;
  // An old file longer than the new bytes loses its tail. Not after a
  // failed write, whose error is the one to report.
  if ((mode_ == Mode::kCompare || mode_ == Mode::kWriteOnly) && !failed_ &&
      offset_ < old_size_) {
    if (int failure = file_->Cut(offset_)) {
      failed_ = true;
      error_ = failure;
    }
  }
  if (int failure = file_->Close(); failure != 0 && !failed_) {
    failed_ = true;
    error_ = failure;
  }
  if (failed_) {
    outcome_ = FileOutcome::kCannotWrite;
  } else {
    outcome_ = unchanged ? FileOutcome::kUnchanged : FileOutcome::kWritten;
  }
  return *outcome_;
}

}  // namespace tangocho
