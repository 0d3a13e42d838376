#ifndef TANGOCHO_PLATFORM_CONSOLE_WINDOW_H_
#define TANGOCHO_PLATFORM_CONSOLE_WINDOW_H_

namespace tangocho {

// What the standard streams and the console window need on Windows. Both
// do nothing on other systems.

// Makes standard input and output carry bytes unchanged: binary mode on
// Windows, so no CR is added before a LF and no byte ends the input early.
void UseBinaryStandardStreams();

// On Windows, when the program's console window is its own (it was started
// by double-click, not from a command prompt), waits for Enter before the
// program ends, so the window does not close before the last messages can
// be read. Prints nothing; returns at once when input or output is not a
// console or another program shares the window.
void HoldOwnConsoleWindow();

}  // namespace tangocho

#endif  // TANGOCHO_PLATFORM_CONSOLE_WINDOW_H_
