#ifndef TANGOCHO_PAGES_APPEND_PIECES_H_
#define TANGOCHO_PAGES_APPEND_PIECES_H_

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tangocho {

// Appends the `pieces` (each anything a std::string_view is made from)
// one after the other, growing `out` once: a page or a row is dozens of
// short pieces, and an append of each would check and grow the string
// dozens of times.
template <typename... Pieces>
void AppendPieces(std::string* out, const Pieces&... pieces) {
  const std::array<std::string_view, sizeof...(Pieces)> views = {
      std::string_view(pieces)...};
  size_t total = 0;
  for (std::string_view view : views) total += view.size();
  const size_t at = out->size();
  out->resize(at + total);
  char* to = out->data() + at;
  for (std::string_view view : views) {
    if (view.empty()) continue;
    std::memcpy(to, view.data(), view.size());
    to += view.size();
  }
}

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_APPEND_PIECES_H_
