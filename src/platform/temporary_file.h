#ifndef TANGOCHO_PLATFORM_TEMPORARY_FILE_H_
#define TANGOCHO_PLATFORM_TEMPORARY_FILE_H_

namespace tangocho {

// Makes a new file for reading and writing in binary, in $TMPDIR (else
// /tmp; on Windows in %TEMP%), with no name left behind: it is gone once
// its descriptor is closed, however the program ends. Returns 0 and sets
// `*fd`, or the errno-style error.
[[nodiscard]] int MakeTemporaryFile(int* fd);

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_TEMPORARY_FILE_H_
