#ifndef TANGOCHO_SITE_LIST_TITLE_H_
#define TANGOCHO_SITE_LIST_TITLE_H_

#include <string>
#include <string_view>

namespace tangocho {

// The title a site takes from its list's name, as UTF-8: the file's name
// without the folders before it and without its extension ("Unit 3" for
// "lists/Unit 3.txt"). The name's bytes are read as UTF-8 where they are
// valid UTF-8, else as Shift_JIS.
std::string TitleOfList(std::string_view name);

}  // namespace tangocho

#endif  // TANGOCHO_SITE_LIST_TITLE_H_
