#ifndef TANGOCHO_DRIVER_BANNER_H_
#define TANGOCHO_DRIVER_BANNER_H_

#include <string>

namespace tangocho {

// The nine lines of the start-up box, each 59 bytes and a LF: a box of
// inner width 56, its Japanese texts in Shift_JIS, where every double-byte
// character takes two columns.
std::string Banner();

}  // namespace tangocho

#endif  // TANGOCHO_DRIVER_BANNER_H_
