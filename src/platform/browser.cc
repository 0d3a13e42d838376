#include "platform/browser.h"

#ifdef _WIN32

#include <optional>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include "platform/native_path.h"

namespace tangocho {

void OpenInBrowser(const std::string& path) {
  const std::optional<NativePath> wide = ToNativePath(path);
  if (!wide) return;
  // The browser may be started through a shell extension, which needs
  // COM on this thread.
  (void)CoInitializeEx(nullptr,
                       COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  (void)ShellExecuteW(nullptr, L"open", wide->c_str(), nullptr, nullptr,
                      SW_SHOWNORMAL);
}

}  // namespace tangocho

#else

namespace tangocho {

void OpenInBrowser(const std::string&) {}

}  // namespace tangocho

#endif
