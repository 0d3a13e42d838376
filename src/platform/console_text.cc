/*
 * Writes text to a stream and tells whether that stream is a terminal. On Windows, UTF-8 meant for
 * a console is turned into UTF-16 and handed to the console itself; other streams, and text that
 * cannot be converted, get the bytes through stdio.
 */
#include "platform/console_text.h"

#ifdef _WIN32
#include <io.h>

#include <string>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tangocho {

#ifdef _WIN32

namespace {

HANDLE ConsoleHandleOf(std::FILE* stream) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode;
  // GetConsoleMode fails for a file or a pipe, which is how these come to give null.
  return GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

bool IsTerminal(std::FILE* stream) { return ConsoleHandleOf(stream) != nullptr; }

void WriteText(std::FILE* stream, std::string_view text) {
  HANDLE console = ConsoleHandleOf(stream);
  if (console && !text.empty()) {
    const int length = static_cast<int>(text.size());
    // This first call has no buffer and only measures; the second one fills the string.
    int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0 &&
        MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(),
                            size) == size) {
      (void)std::fflush(stream);
      // The flush comes first because WriteConsoleW bypasses stdio, and text still buffered there
      // would appear late.
      DWORD written;
      WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()),
                    &written, nullptr);
      return;
    }
  }
  // A console that cannot be written to leaves nowhere to say so.
  (void)std::fwrite(text.data(), 1, text.size(), stream);
}

#else

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

void WriteText(std::FILE* stream, std::string_view text) {
  // A console that cannot be written to leaves nowhere to say so.
  (void)std::fwrite(text.data(), 1, text.size(), stream);
}

#endif

}  // namespace tangocho
