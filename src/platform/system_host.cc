/*
 * Joins the program to the real system by passing requests on to the platform code. Its own
 * decision concerns standard streams: the flags for those closed at start go to the two sinks, and
 * keep TakeStandardInput from reading stdin.
 */
#include "platform/system_host.h"

#include <cerrno>
#include <cstdio>

#include "platform/browser.h"
#include "platform/console_window.h"
#include "platform/folder_lock.h"
#include "platform/terminal.h"
#include "platform/word_list_files.h"

namespace tangocho {

namespace {

// The lock is a member, so it lives exactly as long as the turn the caller holds.
class LockedFolder final : public FolderTurn {
 public:
  LockedFolder(const std::string& path, const std::function<void()>& on_wait)
      : lock_(path, on_wait) {}

 private:
  FolderLock lock_;
};

}  // namespace

SystemHost::SystemHost(ClosedStandardStreams closed)
    : closed_(closed), out_(stdout, closed.output), err_(stderr, closed.error) {}

OpenedWordList SystemHost::OpenList(const std::string& path) {
  return OpenWordListOnce(path);
}

OpenedWordList SystemHost::TakeStandardInput() {
  // The null device may stand in for stdin; reading it would look like an empty list.
  if (closed_.input) {
    OpenedWordList opened;
    opened.failure = OpenedWordList::Failure::kCannotRead;
    opened.error = EBADF;
    return opened;
  }
  return TakeWordList(stdin);
}

OpenedWordList SystemHost::OpenTypedList(const std::string& name) {
  return OpenTypedWordList(name);
}

int SystemHost::ReadTypedByte() { return std::getc(stdin); }

std::unique_ptr<FolderTurn> SystemHost::TakeFolderTurn(
    const std::string& path, const std::function<void()>& on_wait) {
  return std::make_unique<LockedFolder>(path, on_wait);
}

bool SystemHost::OutputIsUtf8Terminal() { return IsUtf8Terminal(stdout); }

// Unqualified, the name would find this member and call itself without end.
bool SystemHost::InOwnConsoleWindow() { return tangocho::InOwnConsoleWindow(); }

void SystemHost::OpenInBrowser(const std::string& path) {
  tangocho::OpenInBrowser(path);
}

}  // namespace tangocho
