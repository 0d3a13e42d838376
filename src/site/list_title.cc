#include "site/list_title.h"

#include "platform/path_syntax.h"
#include "wordlist/text_bytes.h"

namespace tangocho {

std::string TitleOfList(std::string_view name) {
  size_t start = name.size();
  while (start > 0 && !IsPathSeparator(name[start - 1])) --start;
  std::string_view file = name.substr(start);
  const size_t dot = file.rfind('.');
  // A name that is all extension (".words") keeps it.
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return TextAsUtf8(file);
}

}  // namespace tangocho
