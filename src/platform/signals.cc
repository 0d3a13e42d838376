#include "platform/signals.h"

#ifndef _WIN32
#include <csignal>
#endif

namespace tangocho {

void KeepRunningWhenWritesFail() {
#ifndef _WIN32
  // Neither can fail for these two signals.
  (void)std::signal(SIGPIPE, SIG_IGN);
  (void)std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace tangocho
