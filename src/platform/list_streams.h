#ifndef TANGOCHO_PLATFORM_LIST_STREAMS_H_
#define TANGOCHO_PLATFORM_LIST_STREAMS_H_

#include <cstdint>
#include <cstdio>

namespace tangocho {

// What differs between systems in reading a word list through a C stream.

// True when `stream` is a regular file, which can be read twice.
bool IsRegularFile(std::FILE* stream);

// True when `stream` is a folder (some systems open one for reading; only
// its first read fails).
bool IsFolder(std::FILE* stream);

// The stream's position, or a negative number when it has none (a pipe).
long long PositionOf(std::FILE* stream);

// Moves the stream to `position`; 0, or nonzero with errno set.
[[nodiscard]] int SeekTo(std::FILE* stream, long long position);

// The most bytes a list read from a pipe or a device is copied to: far
// past any word list (200,000 entries of 250 bytes are 50 MB), so what
// goes on past it is endless (/dev/zero, `yes`) and would only fill the
// temporary folder's disk.
inline constexpr std::uint64_t kMostCopiedListBytes = std::uint64_t{1} << 30;

// What came of copying a list.
struct ListCopy {
  std::FILE* copy = nullptr;  // read from its start; nullptr on failure
  int read_error = 0;         // reading the list failed
  int spool_error = 0;  // the temporary file could not be made or written
  bool too_long = false;  // the list went on past the most bytes copied
};

// Copies all of `in` into a new temporary file (in $TMPDIR or /tmp; on
// Windows in %TEMP%), which is gone once closed, up to `most_bytes`.
ListCopy SpoolToTemporaryFile(std::FILE* in,
                              std::uint64_t most_bytes = kMostCopiedListBytes);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_LIST_STREAMS_H_
