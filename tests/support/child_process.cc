/*
 * Carries a string from a forked child to its parent over a pipe; the child's exit status decides
 * whether the parent returns what it read or nullopt.
 */
#include "support/child_process.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace tangocho_test {

std::optional<std::string> RunInChild(const std::function<std::string()>& body) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    close(ends[0]);
    int status = 1;
    try {
      std::string text = body();
      status = 0;
      for (size_t done = 0; done < text.size();) {
        ssize_t n = write(ends[1], text.data() + done, text.size() - done);
        if (n <= 0) {
          status = 1;
          break;
        }
        done += static_cast<size_t>(n);
      }
    } catch (...) {
      status = 1;
    }
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
    _exit(status);
  }
  // While the parent holds this write end open, its read loop can never see end of file.
  close(ends[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  // Draining comes before waitpid: a child whose text overfills the pipe blocks in write until
  // someone reads.
  while ((n = read(ends[0], buffer, sizeof buffer)) > 0 ||
         (n < 0 && errno == EINTR)) {
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
  }
  close(ends[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

bool ObeyFileModes() {
  if (geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  // Version 3 splits the capabilities over two 32-bit words; these are bits 1 and 2, so the mask 6
  // clears both in the first.
  data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace tangocho_test
