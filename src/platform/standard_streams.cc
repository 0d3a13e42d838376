#include "platform/standard_streams.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tangocho {

#ifdef _WIN32

ClosedStandardStreams OpenClosedStandardStreams() { return {}; }

#else

namespace {

bool IsClosed(int fd) { return fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

// Puts the null device on `fd`, which is closed: open gives the lowest
// free number, which is `fd` when the lower ones are open.
void FillWithNullDevice(int fd) {
  const int opened = open("/dev/null", O_RDWR);
  if (opened < 0 || opened == fd) return;
  // Not the expected number: move it there.
  (void)dup2(opened, fd);
  (void)close(opened);
}

}  // namespace

ClosedStandardStreams OpenClosedStandardStreams() {
  ClosedStandardStreams closed;
  bool* const flags[] = {&closed.input, &closed.output, &closed.error};
  for (int fd = 0; fd <= 2; ++fd) {
    if (!IsClosed(fd)) continue;
    *flags[fd] = true;
    FillWithNullDevice(fd);
  }
  return closed;
}

#endif

}  // namespace tangocho
