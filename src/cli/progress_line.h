#ifndef TANGOCHO_CLI_PROGRESS_LINE_H_
#define TANGOCHO_CLI_PROGRESS_LINE_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace tangocho {

// "12,340 / 200,000 entries": how far the page pass is.
std::string ProgressText(size_t done, size_t total);

// A line on a terminal that tells how far a long run is: it shows only
// once the run has taken longer than `delay`, changes at most every
// `interval`, and is wiped away when the run ends or a message has to
// be printed, so it never stays on the screen.
class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  // Writes its text; the line itself is drawn with CR and blanks.
  using Writer = std::function<void(const std::string&)>;

  ProgressLine(Writer writer, Clock::duration delay = std::chrono::milliseconds(500),
               Clock::duration interval = std::chrono::milliseconds(100));

  // The page pass has written `done` of `total` entries.
  void Update(size_t done, size_t total);

  // Wipes the line off the screen, if it shows.
  void Erase();

 private:
  Writer writer_;
  Clock::time_point start_;
  Clock::duration delay_;
  Clock::duration interval_;
  Clock::time_point last_shown_{};
  size_t shown_width_ = 0;  // 0 while nothing shows
};

}  // namespace tangocho

#endif  // TANGOCHO_CLI_PROGRESS_LINE_H_
