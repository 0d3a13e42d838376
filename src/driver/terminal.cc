#include "driver/terminal.h"

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>
#endif

namespace tangocho {

#ifdef _WIN32

BannerCharset BannerCharsetFor(std::FILE*) { return BannerCharset::kShiftJis; }

#else

namespace {

// True when the user's locale uses UTF-8. The locale is only looked at:
// the C locale is put back at once, so no other part of the run (the
// reading of the name, the number conversions) can depend on it.
bool UserLocaleIsUtf8() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = current ? current : "C";
  bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr &&
              std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8;
}

}  // namespace

BannerCharset BannerCharsetFor(std::FILE* out) {
  if (isatty(fileno(out)) && UserLocaleIsUtf8()) return BannerCharset::kUtf8;
  return BannerCharset::kShiftJis;
}

#endif

}  // namespace tangocho
