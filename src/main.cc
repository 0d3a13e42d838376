// tangocho: turns a word list into a static vocabulary drill site.
//
//   tangocho [OPTION]... [LIST]
//
// main only makes the real world the program runs in and hands it, with
// the arguments, to RunProgram, which decides everything else.

#include "cli/program.h"
#include "platform/arguments.h"
#include "platform/console_window.h"
#include "platform/signals.h"
#include "platform/standard_streams.h"
#include "platform/system_host.h"

int main(int argc, char** argv) {
  const tangocho::ClosedStandardStreams closed =
      tangocho::OpenClosedStandardStreams();
  tangocho::KeepRunningWhenWritesFail();
  tangocho::UseBinaryStandardStreams();
  tangocho::SystemHost host(closed);
  const int status =
      tangocho::RunProgram(tangocho::ProgramArguments(argc, argv), host);
  (void)host.out().Flush();  // the console's trouble, not the site's
  tangocho::HoldOwnConsoleWindow();
  return status;
}
