#ifndef TANGOCHO_TESTS_SUPPORT_CHILD_PROCESS_H_
#define TANGOCHO_TESTS_SUPPORT_CHILD_PROCESS_H_

#include <functional>
#include <optional>
#include <string>

namespace tangocho_test {

// Runs `body` in a forked child of the test, so it may change what is
// process-wide (limits, privileges) without touching the other tests, and
// returns the text it returned; nullopt when the child threw, was killed or
// did not finish normally.
std::optional<std::string> RunInChild(const std::function<std::string()>& body);

// For tests that run as root: drops from this process the power to pass
// over file modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so a read-only
// or unreadable file refuses root as it does anyone. Call it in a child.
// True when file modes now apply (always when not root).
bool ObeyFileModes();

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_SUPPORT_CHILD_PROCESS_H_
