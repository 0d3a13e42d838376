#ifndef TANGOCHO_PAGES_SINGLE_QUOTED_H_
#define TANGOCHO_PAGES_SINGLE_QUOTED_H_

#include <string>
#include <string_view>

namespace tangocho {

// Appends `text`, plain text with no control character (a row of the
// interface table), in single quotes with ' and \ escaped by a backslash:
// a string that JavaScript and CSS read alike. UTF-8 stands as it is: the
// file's byte order mark tells the browser its encoding.
inline void AppendSingleQuoted(std::string_view text, std::string* out) {
  out->push_back('\'');
  for (char c : text) {
    if (c == '\'' || c == '\\') out->push_back('\\');
    out->push_back(c);
  }
  out->push_back('\'');
}

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_SINGLE_QUOTED_H_
