/*
 * Starts a browser as a child process and drives one page in it with JSON messages over two pipes.
 * Call sends a command and reads through Receive until the reply with its id comes, queueing the
 * events it meets in events_, where WaitForLoad later looks for the load event. The constructor
 * must create and attach to the page before any command can go to it, since session_ comes from
 * that step. Failures surface as std::runtime_error, and Stop, run by the destructor or a failing
 * constructor, ends and reaps the child.
 */
#include "headless_chromium.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tangocho_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Counted anew for each wait: Navigate allows this long for the command's reply and then as long
// again for the load event.
constexpr auto kWaitLimit = 30s;

// The protocol's commands on the child's descriptor 3, its replies on 4.
constexpr int kCommandFd = 3;
constexpr int kReplyFd = 4;

[[noreturn]] void ExecBrowser(const fs::path& executable,
                              const fs::path& profile_dir, int commands,
                              int replies, int log) {
  // A process group of its own lets Stop kill the browser and its helpers together without hitting
  // the test's own group.
  setpgid(0, 0);
  // All moved above the descriptors they go to first, so that none of
  // them is overwritten before it is placed.
  commands = fcntl(commands, F_DUPFD, 10);
  replies = fcntl(replies, F_DUPFD, 10);
  log = fcntl(log, F_DUPFD, 10);
  // dup2 leaves the new descriptor without the close-on-exec flag, so 3 and 4 stay open across
  // execv although the pipes were made with O_CLOEXEC.
  dup2(commands, kCommandFd);
  dup2(replies, kReplyFd);
  int null_fd = open("/dev/null", O_RDONLY);
  dup2(null_fd, 0);
  dup2(log, 1);
  dup2(log, 2);
  // A named string, because argv keeps only a pointer into it, which must be valid until execv.
  std::string profile = "--user-data-dir=" + profile_dir.string();
  // Without the background networking flags, the browser's own connections
  // are refused many times over on a machine with no network.
  std::vector<const char*> argv = {executable.c_str(),
                                   "--headless",
                                   "--no-sandbox",
                                   "--disable-gpu",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--disable-quic",
                                   profile.c_str(),
                                   "--remote-debugging-pipe",
                                   nullptr};
  execv(executable.c_str(), const_cast<char* const*>(argv.data()));
  // Reached only if execv fails. _exit skips the exit handlers and stdio flushing that the forked
  // copy of the test would otherwise run a second time.
  _exit(127);
}

// The last `count` bytes of the file at `path`.
std::string LastBytes(const fs::path& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  return text.size() > count ? text.substr(text.size() - count) : text;
}

// Collects 6 bits per character and emits a byte whenever 8 or more are waiting. For "TWFu", T
// (19) and W (22) give 19 * 64 + 22 = 1238 with 12 bits held; 1238 >> 4 is 77, 'M', and 4 bits
// stay for the next byte. F and u then complete 'a' and 'n'.
std::string DecodeBase64(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  // Bits already emitted are never cleared: they move up and off the top, which is well defined
  // for unsigned, and the 0xFF mask hides them.
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    int v = value(c);
    if (v < 0) continue;  // '=' padding
    bits = (bits << 6) | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return out;
}

}  // namespace

HeadlessChromium::HeadlessChromium(const fs::path& executable,
                                   const fs::path& profile_dir,
                                   const fs::path& log, int width)
    : width_(width) {
  int commands[2];
  int replies[2];
  int log_fd =
      open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log_fd < 0 || pipe2(commands, O_CLOEXEC) != 0 ||
      pipe2(replies, O_CLOEXEC) != 0) {
    if (log_fd >= 0) close(log_fd);
    throw std::runtime_error("cannot set up the browser's pipes");
  }
  // A browser that has gone must show as an error, not kill the test.
  signal(SIGPIPE, SIG_IGN);
  pid_ = fork();
  if (pid_ < 0) {
    close(log_fd);
    throw std::runtime_error("fork failed");
  }
  if (pid_ == 0)
    ExecBrowser(executable, profile_dir, commands[0], replies[1], log_fd);
  // The parent must drop its copies of the child's ends. While it held the reply pipe's write end,
  // read would never report end of file after the browser had gone.
  close(commands[0]);
  close(replies[1]);
  close(log_fd);
  to_browser_ = commands[1];
  from_browser_ = replies[0];

  try {
    // These first two commands go to the browser itself, as session_ is still empty.
    std::string target = Call("Target.createTarget", R"({"url":"about:blank"})",
                              false)["targetId"]
                             .str();
    session_ =
        Call("Target.attachToTarget",
             R"({"targetId":)" + JsonQuote(target) + R"(,"flatten":true})",
             false)["sessionId"]
            .str();
    // Load events are sent only once the Page domain is enabled, so WaitForLoad depends on this.
    Call("Page.enable");
    Call("Emulation.setDeviceMetricsOverride",
         R"({"width":)" + std::to_string(width_) +
             R"(,"height":600,"deviceScaleFactor":1,"mobile":false})");
  } catch (const std::exception& error) {
    // The destructor does not run for an object whose constructor throws, so the child is ended
    // here. Doing so before LastBytes also lets its final messages reach the log.
    Stop();
    throw std::runtime_error(std::string(error.what()) +
                             "\nChromium's messages end with:\n" +
                             LastBytes(log, 2000));
  }
}

HeadlessChromium::~HeadlessChromium() { Stop(); }

void HeadlessChromium::Stop() {
  // True when no child was started or an earlier Stop has finished, which makes a repeated call
  // harmless.
  if (pid_ < 0) return;
  try {
    Call("Browser.close", "{}", false);
  } catch (const std::exception&) {
    // Ended below all the same.
  }
  close(to_browser_);
  close(from_browser_);
  // Waits, without reaping it, until the browser has ended or 10 seconds
  // have passed.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  // With WNOHANG, waitid also returns 0 when the child is still running; the zeroed info then
  // keeps si_pid at 0, so comparing it with pid_ tells the two cases apart.
  for (;;) {
    siginfo_t info{};
    bool ended = waitid(P_PID, static_cast<id_t>(pid_), &info,
                        WEXITED | WNOHANG | WNOWAIT) == 0 &&
                 info.si_pid == pid_;
    if (ended || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(20ms);
  }
  // The browser's helpers share its process group; its number stays
  // reserved until the browser itself is reaped below.
  kill(-pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

Json HeadlessChromium::Receive(Deadline deadline) {
  for (;;) {
    // The buffer is searched before polling because one read may bring several messages; polling
    // first could wait for bytes that are already here. An incomplete message stays in received_
    // until its NUL arrives.
    size_t end = received_.find('\0');
    if (end != std::string::npos) {
      Json message = Json::Parse(std::string_view(received_).substr(0, end));
      received_.erase(0, end + 1);
      return message;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Also keeps a negative timeout from poll, which would take it as no limit.
    if (left.count() <= 0) {
      throw std::runtime_error("Chromium did not answer in time");
    }
    pollfd fd = {from_browser_, POLLIN, 0};
    int ready = poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) throw std::runtime_error("poll failed");
    // A timeout or an interrupted poll goes round again, and the deadline check above decides
    // whether to give up.
    if (ready <= 0) continue;
    char buffer[65536];
    ssize_t n = read(from_browser_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("Chromium closed its pipe");
    received_.append(buffer, static_cast<size_t>(n));
  }
}

// `params` is pasted in as it stands, so it must already be valid JSON, with its strings passed
// through JsonQuote.
Json HeadlessChromium::Call(std::string_view method, std::string_view params,
                            bool to_page) {
  int id = next_id_++;
  std::string message = R"({"id":)" + std::to_string(id) + R"(,"method":)" +
                        JsonQuote(method) + R"(,"params":)" +
                        std::string(params);
  if (to_page) message += R"(,"sessionId":)" + JsonQuote(session_);
  message += '}';
  message += '\0';
  // A pipe may take only part of a long message, so writing resumes after the bytes already sent.
  for (size_t sent = 0; sent < message.size();) {
    ssize_t n =
        write(to_browser_, message.data() + sent, message.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot write to Chromium");
    sent += static_cast<size_t>(n);
  }

  Deadline deadline = std::chrono::steady_clock::now() + kWaitLimit;
  for (;;) {
    Json reply = Receive(deadline);
    // A message without an id is an event. A reply with another id, such as a late one to a call
    // that timed out, matches neither branch and is dropped.
    if (reply["id"].is_null()) {
      events_.push_back(std::move(reply));
    } else if (reply["id"].number() == id) {
      if (!reply["error"].is_null()) {
        throw std::runtime_error(std::string(method) +
                                 " failed: " + reply["error"].Dump());
      }
      return reply["result"];
    }
  }
}

void HeadlessChromium::WaitForLoad(Deadline deadline) {
  for (;;) {
    // Queued events come first, since the load event may have arrived before the reply to the
    // command that caused it. Events that do not match are discarded.
    while (!events_.empty()) {
      Json event = std::move(events_.front());
      events_.pop_front();
      if (event["method"].type() == Json::Type::kString &&
          event["method"].str() == "Page.loadEventFired" &&
          event["sessionId"].type() == Json::Type::kString &&
          event["sessionId"].str() == session_) {
        return;
      }
    }
    Json message = Receive(deadline);
    if (message["id"].is_null()) events_.push_back(std::move(message));
  }
}

void HeadlessChromium::Navigate(const std::string& url) {
  // A load event left over from an earlier page would end the wait below at once. Clearing must
  // come before the command, or it could throw away the new page's event.
  events_.clear();
  Json result = Call("Page.navigate", R"({"url":)" + JsonQuote(url) + "}");
  // A failed load comes back as a normal result with errorText set, so Call does not throw for it.
  if (!result["errorText"].is_null()) {
    throw std::runtime_error("cannot load " + url + ": " +
                             result["errorText"].Dump());
  }
  WaitForLoad(std::chrono::steady_clock::now() + kWaitLimit);
}

void HeadlessChromium::NavigateBy(const std::string& script) {
  events_.clear();
  Evaluate(script);
  WaitForLoad(std::chrono::steady_clock::now() + kWaitLimit);
}

Json HeadlessChromium::Evaluate(const std::string& expression) {
  Json result =
      Call("Runtime.evaluate", R"({"expression":)" + JsonQuote(expression) +
                                   R"(,"returnByValue":true})");
  // An exception in the script is likewise part of a successful reply and has to be checked for
  // here.
  if (!result["exceptionDetails"].is_null()) {
    throw std::runtime_error("script failed: " +
                             result["exceptionDetails"].Dump());
  }
  return result["result"]["value"];
}

std::string HeadlessChromium::Screenshot() {
  // The height of what the page shows and a margin of 8 pixels below it.
  // (Pages without a doctype are laid out in quirks mode, where the body
  // always fills the window, so its own height tells nothing.)
  int height = static_cast<int>(Evaluate(R"((() => {
    const bottoms = Array.from(document.body.children,
                               (e) => e.getBoundingClientRect().bottom);
    return Math.ceil(Math.max(0, ...bottoms)) + 8;
  })())")
                                    .number());
  // The window is resized because the capture covers only what it shows. If the lowest element
  // ends at 611.2, the height is 612 + 8 = 620; an empty body gives 8. The new height stays in
  // force for later pages.
  Call("Emulation.setDeviceMetricsOverride",
       R"({"width":)" + std::to_string(width_) + R"(,"height":)" +
           std::to_string(height) +
           R"(,"deviceScaleFactor":1,"mobile":false})");
  return DecodeBase64(
      Call("Page.captureScreenshot", R"({"format":"png"})")["data"].str());
}

}  // namespace tangocho_test
