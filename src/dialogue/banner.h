#ifndef TANGOCHO_DIALOGUE_BANNER_H_
#define TANGOCHO_DIALOGUE_BANNER_H_

#include <string>

namespace tangocho {

// The character set the banner's Japanese texts are written in.
enum class BannerCharset {
  kShiftJis,  // the program's own; the bytes every console got so far
  kUtf8,      // for a terminal whose locale uses UTF-8
};

// The nine lines of the start-up box, each followed by a LF: a box 59
// columns wide (inner width 56) in which every Japanese character takes
// two columns. In Shift_JIS such a character is two bytes, so each line
// is 59 bytes; in UTF-8 it is three bytes, so the lines holding Japanese
// are longer in bytes but take the same 59 columns.
std::string Banner(BannerCharset charset);

}  // namespace tangocho

#endif  // TANGOCHO_DIALOGUE_BANNER_H_
