/*
 * Stands in for the system around a run: lists come from the memory disk or standard input, and
 * output lands in strings. A regular file gets an opener that looks it up again for each pass,
 * while other input is copied once and replayed. RunInProcess resets the per-run state, runs the
 * program and copies out its text, so several runs can share one disk.
 */
#include "support/memory_host.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "cli/program.h"
#include "wordlist/byte_source.h"

namespace tangocho_test {

namespace {

using tangocho::ByteSource;
using tangocho::FileKind;
using tangocho::OpenedWordList;
using tangocho::WordListGuard;
using tangocho::WordListOpener;

OpenedWordList Failed(OpenedWordList::Failure failure, int error) {
  OpenedWordList opened;
  opened.failure = failure;
  opened.error = error;
  return opened;
}

// Bytes a pass reads, kept by the source itself.
class OwnedBytesSource final : public ByteSource {
 public:
  // The source owns its bytes, so a file changed during a pass does not alter what that pass
  // reads.
  explicit OwnedBytesSource(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t Read(char* buffer, size_t capacity) override {
    // copy stops at the end and returns the count, so 10 bytes read with room for 4 come as 4, 4,
    // 2 and then 0.
    const size_t n = bytes_.copy(buffer, capacity, at_);
    at_ += n;
    return n;
  }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

// A list in a file of the disk, opened by its name in each pass, so each
// pass reads the file as it then is.
class DiskWordList final : public WordListOpener {
 public:
  // The hook is kept by reference to the host's own field, so one set after the list was opened
  // still runs, and the host must outlive this object.
  DiskWordList(MemoryDisk& disk, std::string path,
               const std::function<void(MemoryDisk&)>& before_reopened)
      : disk_(disk), path_(std::move(path)), before_reopened_(before_reopened) {}

  std::unique_ptr<ByteSource> Open() override {
    // Skipped on the first opening. It runs before the lookup, so a file it replaces or removes is
    // what this pass finds.
    if (opened_ && before_reopened_) before_reopened_(disk_);
    opened_ = true;
    MemoryDisk::File* file = disk_.Find(path_);
    if (!file) {
      error_ = disk_.IsFolder(path_) ? EISDIR : ENOENT;
      return nullptr;
    }
    if (!file->readable) {
      error_ = EACCES;
      return nullptr;
    }
    // Set at each successful opening, so guard() names the file last read; a failed reopening
    // leaves the earlier identity.
    identity_ = file->identity;
    return std::make_unique<OwnedBytesSource>(file->bytes);
  }
  int error() const override { return error_; }
  WordListGuard guard() const override { return WordListGuard(identity_); }

 private:
  MemoryDisk& disk_;
  std::string path_;
  const std::function<void(MemoryDisk&)>& before_reopened_;
  bool opened_ = false;
  int error_ = 0;
  std::optional<tangocho::FileIdentity> identity_;
};

// A list that could be read only once, copied: it needs no guard.
class CopiedWordList final : public WordListOpener {
 public:
  explicit CopiedWordList(std::string bytes) : bytes_(std::move(bytes)) {}
  std::unique_ptr<ByteSource> Open() override {
    return std::make_unique<OwnedBytesSource>(bytes_);
  }
  int error() const override { return 0; }
  WordListGuard guard() const override { return {}; }

 private:
  std::string bytes_;
};

OpenedWordList Opened(std::unique_ptr<WordListOpener> list) {
  OpenedWordList opened;
  opened.list = std::move(list);
  return opened;
}

class RecordedTurn final : public tangocho::FolderTurn {
 public:
  RecordedTurn(std::vector<std::string>& turns, std::string path)
      : turns_(turns), path_(std::move(path)) {}
  // The turn is given back by destruction, so the order of "give" in the record shows how long the
  // caller held it.
  ~RecordedTurn() override { turns_.push_back("give " + path_); }
  RecordedTurn(const RecordedTurn&) = delete;
  RecordedTurn& operator=(const RecordedTurn&) = delete;

 private:
  std::vector<std::string>& turns_;
  std::string path_;
};

}  // namespace

void StringSink::Write(std::string_view bytes) {
  if (write_error != 0) {
    // The first error sticks, so Flush still reports it after write_error is cleared. Failed text
    // is not kept.
    if (error_ == 0) error_ = write_error;
    return;
  }
  text.append(bytes);
}

OpenedWordList MemoryHost::Copied(const std::string& bytes) const {
  // A list of exactly the limit is still copied; one byte more fails.
  if (bytes.size() > most_copied_bytes) {
    return Failed(OpenedWordList::Failure::kTooLong, EFBIG);
  }
  return Opened(std::make_unique<CopiedWordList>(bytes));
}

// A missing path or a folder fails here, but an unreadable regular file is only found out when its
// opener runs and gives EACCES.
OpenedWordList MemoryHost::OpenList(const std::string& path) {
  MemoryDisk::File* file = disk_.Find(path);
  if (!file) {
    return Failed(OpenedWordList::Failure::kCannotOpen,
                  disk_.IsFolder(path) ? EISDIR : ENOENT);
  }
  if (file->kind != FileKind::kRegular) return Copied(file->bytes);
  return Opened(
      std::make_unique<DiskWordList>(disk_, path, before_list_reopened));
}

OpenedWordList MemoryHost::TakeStandardInput() {
  // Absent input differs from empty input, which gives a valid list of no bytes.
  if (!standard_input) {
    return Failed(OpenedWordList::Failure::kCannotRead, EBADF);
  }
  return Copied(*standard_input);
}

OpenedWordList MemoryHost::OpenTypedList(const std::string& name) {
  MemoryDisk::File* file = disk_.Find(name);
  if (file && file->kind != FileKind::kRegular) return Copied(file->bytes);
  // A missing name is no failure yet: the opener's first Open returns null and error() tells
  // ENOENT or EISDIR.
  return Opened(
      std::make_unique<DiskWordList>(disk_, name, before_list_reopened));
}

int MemoryHost::ReadTypedByte() {
  if (!standard_input || typed_ >= standard_input->size()) return EOF;
  // Without the cast, a byte of 0xFF could come out as -1 and be taken for EOF.
  return static_cast<unsigned char>((*standard_input)[typed_++]);
}

std::unique_ptr<tangocho::FolderTurn> MemoryHost::TakeFolderTurn(
    const std::string& path, const std::function<void()>& on_wait) {
  // The flag is cleared as it is read, so one turn waits and the next is taken at once. The wait
  // is recorded before on_wait runs.
  if (std::exchange(another_run_writing, false)) {
    turns.push_back("wait " + path);
    on_wait();
  }
  turns.push_back("take " + path);
  return std::make_unique<RecordedTurn>(turns, path);
}

void MemoryHost::StartProcess() {
  // Only the typing position and the texts start over; the disk, the turns and the browser record
  // carry on.
  typed_ = 0;
  out_.text.clear();
  err_.text.clear();
}

InProcessRun RunInProcess(MemoryHost& host, std::vector<std::string> args) {
  host.StartProcess();
  args.insert(args.begin(), "tangocho");
  InProcessRun run;
  run.exit_status = tangocho::RunProgram(args, host);
  run.out = host.out().text;
  run.err = host.err().text;
  return run;
}

}  // namespace tangocho_test
