/*
 * Sends text to a C stream and remembers the first error until Flush returns it. WriteText tries
 * the Windows console first and falls back to WriteBytes, which is also the only way elsewhere;
 * writes return nothing, so a failure shows only at Flush.
 */
#include "platform/stream_sink.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>

#include <string>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tangocho {

namespace {

#ifdef _WIN32

HANDLE ConsoleHandleOf(std::FILE* stream) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode;
  // GetConsoleMode fails for files and pipes, which tells them from a console.
  return GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// Writes `text` through the console's Unicode output; false when it is
// no console or the text is not UTF-8.
bool WriteToConsole(std::FILE* stream, std::string_view text) {
  HANDLE console = ConsoleHandleOf(stream);
  if (!console || text.empty()) return false;
  const int length = static_cast<int>(text.size());
  // The first call only measures: the two bytes of "é" give a size of 1.
  int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (size <= 0) return false;
  std::wstring wide(static_cast<size_t>(size), L'\0');
  if (MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(),
                          size) != size) {
    return false;
  }
  (void)std::fflush(stream);
  // The flush keeps earlier bytes ahead of this text.
  DWORD written;
  // A console that refuses text has nowhere to say so.
  WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()),
                &written, nullptr);
  return true;
}

#else

bool WriteToConsole(std::FILE*, std::string_view) { return false; }

#endif

}  // namespace

void StreamSink::Note(int error) {
  // errno can still be 0 after a failure; EIO keeps it from looking like success.
  if (error_ == 0) error_ = error != 0 ? error : EIO;
}

void StreamSink::WriteText(std::string_view utf8) {
  if (closed_ || !WriteToConsole(stream_, utf8)) WriteBytes(utf8);
}

void StreamSink::WriteBytes(std::string_view bytes) {
  if (closed_ && !bytes.empty()) Note(EBADF);
  // Cleared so that an older errno is not taken for this write's.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) {
    Note(errno);
  }
}

int StreamSink::Flush() {
  errno = 0;
  if (std::fflush(stream_) != 0) Note(errno);
  return error_;
}

#ifdef _WIN32
bool StreamSink::IsTerminal() const { return ConsoleHandleOf(stream_) != nullptr; }
#else
bool StreamSink::IsTerminal() const { return isatty(fileno(stream_)) != 0; }
#endif

}  // namespace tangocho
