#ifndef TANGOCHO_TESTS_HEADLESS_CHROMIUM_H_
#define TANGOCHO_TESTS_HEADLESS_CHROMIUM_H_

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "json.h"

namespace tangocho_test {

// Headless Chromium with one page, driven over the DevTools protocol on a
// pipe (--remote-debugging-pipe: commands go to its descriptor 3, replies
// and events come from its descriptor 4, each one JSON text ended by a NUL
// byte). Every call waits at most 30 seconds and throws std::runtime_error
// on a timeout or an error reply.
class HeadlessChromium {
 public:
  // Starts `executable` with a fresh profile in `profile_dir`, writing its
  // own messages to `log`, and opens a page `width` CSS pixels wide.
  HeadlessChromium(const std::filesystem::path& executable,
                   const std::filesystem::path& profile_dir,
                   const std::filesystem::path& log, int width);
  // Closes the browser; ends its process group if it does not go.
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // Loads `url` and waits for the page's load event.
  void Navigate(const std::string& url);

  // Runs `script`, which starts a navigation (a click on a link), and
  // waits for the load event of the page it leads to.
  void NavigateBy(const std::string& script);

  // The value of the JavaScript `expression` in the page, which must be
  // data that JSON can hold.
  Json Evaluate(const std::string& expression);

  // A PNG image of the whole page, at the page's width.
  std::string Screenshot();

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  // Sends a command (to the page, or to the browser) and returns its result.
  Json Call(std::string_view method, std::string_view params = "{}",
            bool to_page = true);
  // The next message, waiting until `deadline`.
  Json Receive(Deadline deadline);
  void WaitForLoad(Deadline deadline);
  void Stop();

  pid_t pid_ = -1;
  int to_browser_ = -1;
  int from_browser_ = -1;
  int width_;
  int next_id_ = 1;
  std::string session_;
  std::string received_;     // bytes read and not yet split into messages
  std::deque<Json> events_;  // events that came while waiting for a reply
};

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_HEADLESS_CHROMIUM_H_
