// tangocho: turns a word list into a static vocabulary drill site.
//
// The program takes no arguments. It asks for the word list's name on
// standard input and writes the pages into the current directory.

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "driver/console.h"
#include "driver/run.h"
#include "driver/terminal.h"

int main() {
#ifdef _WIN32
  // Every CR LF is written by the program itself; a text-mode stdout
  // would turn each into CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  tangocho::Console console(stdin, stdout);
  int status = tangocho::Run(console, tangocho::BannerCharsetFor(stdout));
  console.Flush();
  return status;
}
