#include "platform/file_names.h"

#ifdef _WIN32

#include <cerrno>

#include "platform/windows_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tangocho {

namespace {

// The code page of the bytes that arrive on standard input.
UINT TypedCodePage() {
  DWORD mode;
  if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
    return GetConsoleCP();
  }
  return CP_ACP;
}

std::FILE* OpenWide(const std::optional<std::wstring>& name,
                    const char* mode) {
  // Bytes the code page does not know make the conversion fail rather than
  // turn into a replacement character, which could name some other file.
  if (!name) {
    errno = ENOENT;
    return nullptr;
  }
  std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(name->c_str(), wide_mode.c_str());
}

}  // namespace

std::FILE* OpenTypedName(const std::string& name, const char* mode) {
  return OpenWide(WideFromCodePage(name.c_str(), TypedCodePage()), mode);
}

std::FILE* OpenPath(const std::string& path, const char* mode) {
  return OpenWide(WideFromCodePage(path.c_str(), CP_UTF8), mode);
}

}  // namespace tangocho

#else

namespace tangocho {

std::FILE* OpenTypedName(const std::string& name, const char* mode) {
  return std::fopen(name.c_str(), mode);
}

std::FILE* OpenPath(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

}  // namespace tangocho

#endif
