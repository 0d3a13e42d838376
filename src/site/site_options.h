#ifndef TANGOCHO_SITE_SITE_OPTIONS_H_
#define TANGOCHO_SITE_SITE_OPTIONS_H_

#include "pages/page_options.h"
#include "wordlist/list_encoding.h"
#include "wordlist/list_format.h"

namespace tangocho {

// How a site is built: how its list is read and what its pages are. The
// command line fills it; the dialogue takes the same value.
struct SiteOptions {
  EncodingChoice encoding;  // told from the list's bytes unless named
  ListFormat format;
  PageOptions pages;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SITE_OPTIONS_H_
