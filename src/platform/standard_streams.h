#ifndef TANGOCHO_PLATFORM_STANDARD_STREAMS_H_
#define TANGOCHO_PLATFORM_STANDARD_STREAMS_H_

namespace tangocho {

// Which standard streams the program was started without.
struct ClosedStandardStreams {
  bool input = false;
  bool output = false;
  bool error = false;
};

// Opens the null device on each of descriptors 0, 1 and 2 that is
// closed, so that no file the program opens later (a temporary copy of
// the list, a page) takes one of their numbers and receives what is
// written to the console, or is read as the list. Call it first, before
// anything is opened. On Windows the C runtime keeps closed streams
// apart itself, and nothing is done.
ClosedStandardStreams OpenClosedStandardStreams();

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_STANDARD_STREAMS_H_
