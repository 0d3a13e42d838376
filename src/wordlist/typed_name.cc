#include "wordlist/typed_name.h"

#ifdef _WIN32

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

}  // namespace

std::FILE* OpenTypedName(const std::string& name) {
  const UINT code_page = TypedCodePage();
  const char* bytes = name.c_str();
  // Bytes the code page does not know make the conversion fail rather than
  // turn into a replacement character, which could name some other file.
  const DWORD flags = MB_ERR_INVALID_CHARS;
  int size = MultiByteToWideChar(code_page, flags, bytes, -1, nullptr, 0);
  if (size <= 0) return nullptr;
  std::wstring wide(static_cast<size_t>(size), L'\0');
  if (MultiByteToWideChar(code_page, flags, bytes, -1, wide.data(), size) !=
      size) {
    return nullptr;
  }
  return _wfopen(wide.c_str(), L"rb");
}

}  // namespace tangocho

#else

namespace tangocho {

std::FILE* OpenTypedName(const std::string& name) {
  return std::fopen(name.c_str(), "rb");
}

}  // namespace tangocho

#endif
