#include "platform/console_window.h"

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tangocho {

void UseBinaryStandardStreams() {
  // Every CR LF is written by the program itself; a text-mode stdout would
  // turn each into CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  // The command line's messages end in LF, as its summary on stdout does,
  // so a script reads the same bytes as on other systems; a text-mode
  // stderr would add a CR to each. (A console gets them as text anyway.)
  _setmode(_fileno(stderr), _O_BINARY);
  // The name is read as the same bytes as on other systems. Text mode would
  // only drop the CR of CR LF, which is white space to the name reader
  // anyway, and end the input at a Ctrl-Z byte, so a name piped in from a
  // file would differ there. At a console, Ctrl-Z at the start of a line
  // still ends the input, since the console itself reports it as the end.
  _setmode(_fileno(stdin), _O_BINARY);
}

namespace {

bool IsConsole(DWORD std_handle) {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(std_handle), &mode) != 0;
}

// True when no other process is attached to our console: Windows made the
// console for this program and closes it as soon as the program ends.
bool ConsoleIsOurOwn() {
  DWORD ids[2];
  return GetConsoleProcessList(ids, 2) == 1;
}

}  // namespace

bool InOwnConsoleWindow() {
  return IsConsole(STD_INPUT_HANDLE) && IsConsole(STD_OUTPUT_HANDLE) &&
         ConsoleIsOurOwn();
}

void HoldOwnConsoleWindow() {
  if (!InOwnConsoleWindow()) return;
  static constexpr char kPressEnter[] = "\r\nPress Enter to close this window.";
  // Should the console not take it, the window still waits.
  (void)std::fwrite(kPressEnter, 1, sizeof kPressEnter - 1, stdout);
  (void)std::fflush(stdout);
  // Keys pressed during the run must not close the window unread.
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(in);
  char keys[64];
  DWORD read;
  while (ReadConsoleA(in, keys, sizeof keys, &read, nullptr) && read > 0 &&
         !std::memchr(keys, '\r', read) && !std::memchr(keys, '\n', read)) {
  }
}

}  // namespace tangocho

#else

namespace tangocho {

void UseBinaryStandardStreams() {}
bool InOwnConsoleWindow() { return false; }
void HoldOwnConsoleWindow() {}

}  // namespace tangocho

#endif
