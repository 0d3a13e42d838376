#ifndef TANGOCHO_TESTS_SUPPORT_MEMORY_HOST_H_
#define TANGOCHO_TESTS_SUPPORT_MEMORY_HOST_H_

// The world outside the process, in memory, for running both front doors
// in a test: the memory disk (which also holds the lists, opened by
// name), standard input as bytes, standard output and error as strings,
// and a folder turn and a browser that record what was asked of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/list_streams.h"
#include "support/memory_disk.h"

namespace tangocho_test {

// Console text kept as it was written.
class StringSink final : public tangocho::TextSink {
 public:
  void WriteText(std::string_view utf8) override { Write(utf8); }
  void WriteBytes(std::string_view bytes) override { Write(bytes); }
  [[nodiscard]] int Flush() override { return error_; }
  bool IsTerminal() const override { return terminal; }

  std::string text;  // everything written
  bool terminal = false;
  // Writes fail with this error (ENOSPC: standard output is /dev/full);
  // 0 for none.
  int write_error = 0;

 private:
  void Write(std::string_view bytes);
  int error_ = 0;
};

class MemoryHost final : public tangocho::Host {
 public:
  MemoryDisk& disk() override { return disk_; }
  // A list is the file of that path on the disk: a regular file is read
  // anew in each pass, anything else (a FIFO) copied once.
  tangocho::OpenedWordList OpenList(const std::string& path) override;
  tangocho::OpenedWordList TakeStandardInput() override;
  tangocho::OpenedWordList OpenTypedList(const std::string& name) override;
  int ReadTypedByte() override;
  std::unique_ptr<tangocho::FolderTurn> TakeFolderTurn(
      const std::string& path, const std::function<void()>& on_wait) override;
  StringSink& out() override { return out_; }
  StringSink& err() override { return err_; }
  bool OutputIsUtf8Terminal() override { return utf8_terminal; }
  bool InOwnConsoleWindow() override { return own_console_window; }
  void OpenInBrowser(const std::string& path) override {
    opened_in_browser.push_back(path);
  }

  // What standard input holds; nullopt: the program started without it.
  std::optional<std::string> standard_input = std::string();
  // The most bytes of a list that is no regular file the host copies.
  uint64_t most_copied_bytes = tangocho::kMostCopiedListBytes;
  bool utf8_terminal = false;
  bool own_console_window = false;
  // The next turn at a folder is held by another run for a while, so the
  // taker waits.
  bool another_run_writing = false;
  // Runs as a list in a regular file is opened again, between a run's
  // two passes: a test saves the list anew here.
  std::function<void(MemoryDisk&)> before_list_reopened;
  // "take DIR", "wait DIR" and "give DIR", in the order they happened.
  std::vector<std::string> turns;
  // The paths asked to open in the browser, in order.
  std::vector<std::string> opened_in_browser;

  // A new run begins, as a new process would: standard input is read from
  // its start again, and standard output and error are new.
  void StartProcess();

 private:
  // A list that can be read once, as the host copies it.
  tangocho::OpenedWordList Copied(const std::string& bytes) const;

  MemoryDisk disk_;
  size_t typed_ = 0;  // the bytes of standard input read so far
  StringSink out_;
  StringSink err_;
};

struct InProcessRun {
  int exit_status = -1;
  std::string out;
  std::string err;
};

// Runs the program with `args` (after its name) in `host`, as main would,
// as a new process (MemoryHost::StartProcess); the disk stays as it was.
InProcessRun RunInProcess(MemoryHost& host, std::vector<std::string> args);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_MEMORY_HOST_H_
