// tangocho: turns a word list into a static vocabulary drill site.
//
// Without a list on the command line it runs the classic dialogue: it
// asks for the word list's name on standard input and writes the pages
// into the current directory.

#include <cstdio>

#include "dialogue/console.h"
#include "dialogue/dialogue.h"
#include "platform/console_window.h"
#include "platform/signals.h"
#include "platform/terminal.h"

int main() {
  tangocho::KeepRunningWhenWritesFail();
  tangocho::UseBinaryStandardStreams();
  tangocho::Console console(stdin, stdout);
  tangocho::DialogueOptions options;
  options.banner_charset = tangocho::IsUtf8Terminal(stdout)
                               ? tangocho::BannerCharset::kUtf8
                               : tangocho::BannerCharset::kShiftJis;
  int status = tangocho::RunDialogue(console, options);
  console.Flush();
  tangocho::HoldOwnConsoleWindow();
  return status;
}
