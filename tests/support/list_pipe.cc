#include "support/list_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace tangocho_test {

namespace fs = std::filesystem;

namespace {

// True while process `pid` holds `path` open.
bool HoldsOpen(pid_t pid, const fs::path& path) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator(
           "/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code ignored;
    if (fs::read_symlink(fd.path(), ignored) == path) return true;
  }
  return false;
}

// Polls `condition` until it holds; false when it still does not after a
// deadline far beyond any run, so a broken test fails instead of hanging.
template <typename Condition>
bool WaitFor(Condition condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void WriteAll(int fd, const std::string& content) {
  for (size_t sent = 0; sent < content.size();) {
    ssize_t n = write(fd, content.data() + sent, content.size() - sent);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

ListPipe::ListPipe(fs::path fifo, std::vector<PipeOpening> openings)
    : fifo_(std::move(fifo)), openings_(std::move(openings)) {
  if (mkfifo(fifo_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
}

ListPipe::~ListPipe() {
  if (server_.joinable()) server_.join();
}

void ListPipe::Serve(pid_t pid) {
  server_ = std::thread(&ListPipe::ServeAll, this, pid);
}

void ListPipe::ServeAll(pid_t pid) {
  for (const PipeOpening& opening : openings_) {
    // A non-blocking open for writing succeeds only once a reader, the
    // program, has the pipe open.
    int fd = -1;
    bool opened = WaitFor([&] {
      fd = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      return fd >= 0;
    });
    if (!opened) return;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    WaitFor([&] { return HoldsOpen(pid, fifo_); });
    WriteAll(fd, opening.content);
    if (opening.before_close) opening.before_close();
    close(fd);
    WaitFor([&] { return !HoldsOpen(pid, fifo_); });
  }
}

}  // namespace tangocho_test
