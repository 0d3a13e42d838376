#include "platform/word_list_files.h"

#include <cerrno>
#include <memory>

#include "platform/file_identity.h"
#include "platform/file_names.h"
#include "platform/list_streams.h"
#include "platform/stream_source.h"

namespace tangocho {

namespace {

// A stream read by one pass and closed with it.
class OwnedStreamSource : public StreamSource {
 public:
  explicit OwnedStreamSource(std::FILE* stream)
      : StreamSource(stream), stream_(stream) {}
  ~OwnedStreamSource() override {
    // Nothing was written to it, so nothing is lost when closing fails.
    (void)std::fclose(stream_);
  }
  OwnedStreamSource(const OwnedStreamSource&) = delete;
  OwnedStreamSource& operator=(const OwnedStreamSource&) = delete;

 private:
  std::FILE* stream_;
};

OpenedWordList Failed(OpenedWordList::Failure failure, int error) {
  OpenedWordList opened;
  opened.failure = failure;
  opened.error = error;
  return opened;
}

// Reads `stream` twice where it stands when it is a regular file, else
// copies it once; closes it when `owned` and it is not kept.
OpenedWordList Take(std::FILE* stream, bool owned) {
  OpenedWordList opened;
  if (IsRegularFile(stream)) {
    opened.list = std::make_unique<RewindableWordList>(stream, owned);
    return opened;
  }
  // The copy still guards the file it came from: a named pipe in the
  // output folder, say, which a page opened for writing would wait on.
  const std::optional<FileIdentity> original = IdentityOf(stream);
  const ListCopy copied = SpoolToTemporaryFile(stream);
  // A list that is not a file was only read; closing it loses nothing.
  if (owned) (void)std::fclose(stream);
  if (copied.too_long) {
    return Failed(OpenedWordList::Failure::kTooLong, EFBIG);
  }
  if (copied.read_error != 0) {
    return Failed(copied.read_error == EISDIR
                      ? OpenedWordList::Failure::kCannotOpen
                      : OpenedWordList::Failure::kCannotRead,
                  copied.read_error);
  }
  if (copied.spool_error != 0) {
    return Failed(OpenedWordList::Failure::kCannotCopy, copied.spool_error);
  }
  opened.list = std::make_unique<RewindableWordList>(copied.copy, true, original);
  return opened;
}

}  // namespace

std::unique_ptr<ByteSource> NamedWordList::Open() {
  errno = 0;
  std::FILE* stream = naming_ == ListNaming::kTyped
                          ? OpenTypedName(name_, "rb")
                          : OpenPath(name_, "rb");
  if (!stream) {
    error_ = errno != 0 ? errno : ENOENT;
    return nullptr;
  }
  if (IsFolder(stream)) {
    (void)std::fclose(stream);
    error_ = EISDIR;
    return nullptr;
  }
  identity_ = IdentityOf(stream);
  return std::make_unique<OwnedStreamSource>(stream);
}

WordListGuard NamedWordList::guard() const {
  return identity_ ? WordListGuard(identity_) : WordListGuard::Unknown();
}

RewindableWordList::RewindableWordList(std::FILE* stream, bool owned)
    : stream_(stream), owned_(owned) {
  start_ = PositionOf(stream_);
  if (start_ < 0) start_ = 0;
  identity_ = IdentityOf(stream_);
}

RewindableWordList::RewindableWordList(
    std::FILE* copy, bool owned, std::optional<FileIdentity> original)
    : stream_(copy), owned_(owned), copy_(true), identity_(original) {}

RewindableWordList::~RewindableWordList() {
  // Read only, or a temporary copy that goes with it.
  if (owned_) (void)std::fclose(stream_);
}

WordListGuard RewindableWordList::guard() const {
  // A copy is no file of the site could be; what it was copied from may
  // be, where it has an identity.
  if (copy_) return WordListGuard(identity_);
  return identity_ ? WordListGuard(identity_) : WordListGuard::Unknown();
}

std::unique_ptr<ByteSource> RewindableWordList::Open() {
  if (SeekTo(stream_, start_) != 0) {
    error_ = errno != 0 ? errno : EIO;
    return nullptr;
  }
  std::clearerr(stream_);
  return std::make_unique<StreamSource>(stream_);
}

OpenedWordList OpenWordListOnce(const std::string& path) {
  errno = 0;
  std::FILE* stream = OpenPath(path, "rb");
  if (!stream) {
    return Failed(OpenedWordList::Failure::kCannotOpen,
                  errno != 0 ? errno : ENOENT);
  }
  return Take(stream, true);
}

OpenedWordList TakeWordList(std::FILE* stream) { return Take(stream, false); }

OpenedWordList OpenTypedWordList(const std::string& name) {
  std::FILE* stream = OpenTypedName(name, "rb");
  if (!stream || IsRegularFile(stream) || IsFolder(stream)) {
    // Only looked at: the named list opens it again for each pass, and
    // tells what is wrong with it there.
    if (stream) (void)std::fclose(stream);
    OpenedWordList opened;
    opened.list = std::make_unique<NamedWordList>(name, ListNaming::kTyped);
    return opened;
  }
  return Take(stream, true);
}

}  // namespace tangocho
