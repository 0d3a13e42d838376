/*
 * Turns a file outcome into words for a stream, placed in the enum's own namespace so that
 * argument-dependent lookup finds it from GoogleTest's code.
 */
#ifndef TANGOCHO_TESTS_SUPPORT_PRINTERS_H_
#define TANGOCHO_TESTS_SUPPORT_PRINTERS_H_

// How GoogleTest prints the program's own values in a failure message.

#include <ostream>

#include "site/site_file.h"

namespace tangocho {

inline std::ostream& operator<<(std::ostream& out, FileOutcome outcome) {
  switch (outcome) {
    case FileOutcome::kWritten:
      return out << "written";
    case FileOutcome::kUnchanged:
      return out << "unchanged";
    case FileOutcome::kCannotCreate:
      return out << "cannot create";
    case FileOutcome::kCannotWrite:
      return out << "cannot write";
    case FileOutcome::kIsWordList:
      return out << "is the word list";
    case FileOutcome::kMayBeWordList:
      return out << "may be the word list";
    case FileOutcome::kIsSymbolicLink:
      return out << "is a symbolic link";
  }
  // Reached only by a value outside the enumerators; having no default case lets compilers warn
  // about an outcome left out.
  return out << "?";
}

}  // namespace tangocho

#endif  // TANGOCHO_TESTS_SUPPORT_PRINTERS_H_
