#ifndef TANGOCHO_PLATFORM_LIST_STREAMS_H_
#define TANGOCHO_PLATFORM_LIST_STREAMS_H_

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

// Copies all of `in` into a new temporary file (in $TMPDIR or /tmp; on
// Windows in %TEMP%), which is gone once closed, and returns it read from
// its start. nullptr with `*read_error` (reading `in` failed) or
// `*spool_error` (the temporary file could not be made or written) set.
std::FILE* SpoolToTemporaryFile(std::FILE* in, int* read_error,
                                int* spool_error);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_LIST_STREAMS_H_
