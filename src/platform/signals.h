#ifndef TANGOCHO_PLATFORM_SIGNALS_H_
#define TANGOCHO_PLATFORM_SIGNALS_H_

namespace tangocho {

// Makes a write that goes wrong fail with an error the program reports,
// instead of a signal that kills it half way through a site: a console
// reader that went away (SIGPIPE) and a file-size limit (SIGXFSZ) are
// ignored. Nothing to do on Windows, which has neither signal.
void KeepRunningWhenWritesFail();

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_SIGNALS_H_
