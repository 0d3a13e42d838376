#ifndef TANGOCHO_PLATFORM_HOST_H_
#define TANGOCHO_PLATFORM_HOST_H_

#include <functional>
#include <memory>
#include <string>

#include "platform/disk.h"
#include "platform/text_sink.h"
#include "platform/word_list_opener.h"

namespace tangocho {

// A turn at writing into a folder, held until it is destroyed.
class FolderTurn {
 public:
  virtual ~FolderTurn() = default;
};

// The world outside the process, as the front doors reach it: the disk
// the site is written to, the word list, the turn at a folder that two
// runs would share, and the console. The program builds the real one in
// main; tests hand the front doors one in memory.
class Host {
 public:
  virtual ~Host() = default;

  virtual Disk& disk() = 0;

  // The list at `path`, a command-line path (UTF-8), opened once for both
  // passes: a regular file is read where it stands, anything else copied.
  virtual OpenedWordList OpenList(const std::string& path) = 0;

  // The list on standard input (LIST "-"), taken the same way; it cannot
  // be read (EBADF) when the program started without standard input.
  virtual OpenedWordList TakeStandardInput() = 0;

  // The list whose name was typed at the dialogue's prompt: a regular
  // file, or a name that opens nothing, is opened by name in each pass,
  // anything else copied once.
  virtual OpenedWordList OpenTypedList(const std::string& name) = 0;

  // The next byte typed on standard input, or EOF at its end.
  virtual int ReadTypedByte() = 0;

  // Waits until no other run writes into the folder at `path` and holds
  // the folder until the turn is destroyed; `on_wait` is called once,
  // before any wait. Where no turn can be had, the run goes on without.
  virtual std::unique_ptr<FolderTurn> TakeFolderTurn(
      const std::string& path, const std::function<void()>& on_wait) = 0;

  virtual TextSink& out() = 0;  // standard output
  virtual TextSink& err() = 0;  // standard error

  // True when standard output is a terminal whose locale uses UTF-8.
  virtual bool OutputIsUtf8Terminal() = 0;

  // True when the program's console window is its own (Windows: it was
  // started by dropping a list onto it), so no one chose its folder.
  virtual bool InOwnConsoleWindow() = 0;

  // Opens the file at `path` (UTF-8) in the default web browser, as a
  // double-click on it would, and returns without waiting for it.
  virtual void OpenInBrowser(const std::string& path) = 0;
};

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_HOST_H_
