#ifndef TANGOCHO_PLATFORM_CONSOLE_WINDOW_H_
#define TANGOCHO_PLATFORM_CONSOLE_WINDOW_H_

namespace tangocho {

// What the standard streams and the console window need on Windows. Both
// do nothing on other systems.

// Makes standard input, output and error carry bytes unchanged: binary
// mode on Windows, so no CR is added before a LF and no byte ends the
// input early.
void UseBinaryStandardStreams();

// True on Windows when the program's console window is its own: it was
// started by double-click or by dropping a file onto it, not from a
// command prompt, so the window closes as soon as the program ends and
// its current folder is whatever Windows chose. False when input or
// output is not a console, when another program shares the window, and
// on other systems.
bool InOwnConsoleWindow();

// When the console window is the program's own, says so on standard
// output (a line end and "Press Enter to close this window.") and waits
// for Enter, so the window does not close before the last messages can
// be read. Otherwise returns at once, having printed nothing.
void HoldOwnConsoleWindow();

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_CONSOLE_WINDOW_H_
