#include "platform/terminal.h"

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>
#endif

namespace tangocho {

#ifdef _WIN32

bool IsUtf8Terminal(std::FILE*) { return false; }

#else

namespace {

// True when the user's locale uses UTF-8. The locale is only looked at:
// the C locale is put back at once, so no other part of the run (the
// reading of the name, the number conversions) can depend on it. The
// program has one thread, so the C library's locale calls are safe here.
bool UserLocaleIsUtf8() {
  // NOLINTBEGIN(concurrency-mt-unsafe)
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = current ? current : "C";
  bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr &&
              std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // Should this fail, the locale was never used for anything but the test.
  (void)std::setlocale(LC_CTYPE, saved.c_str());
  // NOLINTEND(concurrency-mt-unsafe)
  return utf8;
}

}  // namespace

bool IsUtf8Terminal(std::FILE* out) {
  return isatty(fileno(out)) && UserLocaleIsUtf8();
}

#endif

}  // namespace tangocho
