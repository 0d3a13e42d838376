// tangocho: turns a word list into a static vocabulary drill site.
//
// The program takes no arguments. It asks for the word list's name on
// standard input and writes the pages into the current directory.

#include <cstdio>

#include "driver/console.h"
#include "driver/platform_console.h"
#include "driver/run.h"
#include "driver/terminal.h"

int main() {
  tangocho::UseBinaryStandardStreams();
  tangocho::Console console(stdin, stdout);
  int status = tangocho::Run(console, tangocho::BannerCharsetFor(stdout));
  console.Flush();
  tangocho::HoldOwnConsoleWindow();
  return status;
}
