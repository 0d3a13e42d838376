#include "support/program_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tangocho_test {

namespace {

// The environment the child starts with: ours, changed as `options` says.
// Made before the fork, so the child only calls what is safe there.
class ChildEnvironment {
 public:
  explicit ChildEnvironment(const RunOptions& options) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      std::string_view text(*entry);
      std::string name(text.substr(0, text.find('=')));
      if (options.environment.count(name) == 0) entries_.emplace_back(text);
    }
    for (const auto& [name, value] : options.environment) {
      if (value) entries_.push_back(name + "=" + *value);
    }
    for (std::string& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
  }
  char* const* envp() const { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

// The user and group "nobody" on Debian and most other systems.
constexpr uid_t kNobody = 65534;

// The program's argument vector, with the wrapper's words before it,
// made before the fork.
class ChildArguments {
 public:
  explicit ChildArguments(const RunOptions& options)
      : strings_(options.wrapper), wrapped_(!options.wrapper.empty()) {
    strings_.emplace_back(TANGOCHO_EXE);
    strings_.insert(strings_.end(), options.args.begin(), options.args.end());
    for (std::string& arg : strings_) pointers_.push_back(arg.data());
    pointers_.push_back(nullptr);
  }
  char* const* argv() const { return pointers_.data(); }
  bool wrapped() const { return wrapped_; }

 private:
  std::vector<std::string> strings_;
  bool wrapped_;
  std::vector<char*> pointers_;
};

// In the child: puts every signal back as a shell leaves it (the test
// process ignores SIGPIPE, and a child inherits ignored signals), sets
// the limits of `options`, enters its directory and starts the program.
[[noreturn]] void ExecProgram(const RunOptions& options,
                              const ChildArguments& arguments,
                              const ChildEnvironment& environment) {
  // Only this thread lives in the child after the fork.
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    signal(signal_number, SIG_DFL);  // NOLINT(concurrency-mt-unsafe)
  }
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  if (options.file_size_limit) {
    rlimit limit{static_cast<rlim_t>(*options.file_size_limit),
                 static_cast<rlim_t>(*options.file_size_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (options.address_space_limit) {
    rlimit limit{static_cast<rlim_t>(*options.address_space_limit),
                 static_cast<rlim_t>(*options.address_space_limit)};
    setrlimit(RLIMIT_AS, &limit);
  }
  if (options.unprivileged && geteuid() == 0 &&
      (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 ||
       setuid(kNobody) != 0)) {
    _exit(125);
  }
  if (chdir(options.cwd.c_str()) != 0) _exit(126);
  if (arguments.wrapped()) {
    execvpe(arguments.argv()[0], arguments.argv(), environment.envp());
  } else {
    execve(TANGOCHO_EXE, arguments.argv(), environment.envp());
  }
  _exit(127);
}

[[noreturn]] void ExecChild(const RunOptions& options,
                            const ChildArguments& arguments,
                            const ChildEnvironment& environment, int in_fd,
                            int out_fd, int err_fd) {
  if (in_fd >= 0) {
    dup2(in_fd, 0);
  } else {
    close(0);
  }
  if (options.output_closed) {
    close(1);
  } else if (options.output_file) {
    const int file = open(options.output_file->c_str(), O_WRONLY);
    if (file < 0) _exit(125);
    dup2(file, 1);
  } else {
    dup2(out_fd, 1);
  }
  if (options.error_closed) {
    close(2);
  } else {
    dup2(err_fd, 2);
  }
  ExecProgram(options, arguments, environment);
}

void WaitForChild(pid_t pid, RunResult* result) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result->exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result->signal = WTERMSIG(status);
}

// Feeds `input` to `in_fd` and drains the two output pipes until both end;
// closes standard output's pipe once `out_limit` bytes have come, and
// with `input_after_close` feeds nothing before that.
void Pump(const std::string& input, int in_fd, int out_fd, int err_fd,
          std::optional<size_t> out_limit, bool input_after_close,
          RunResult* result) {
  size_t sent = 0;
  if (in_fd >= 0 && input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  if (out_limit == size_t{0}) {
    close(out_fd);
    out_fd = -1;
  }
  char buffer[65536];
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (out_fd >= 0) fds[n++] = {out_fd, POLLIN, 0};
    if (err_fd >= 0) fds[n++] = {err_fd, POLLIN, 0};
    if (in_fd >= 0 && !(input_after_close && out_fd >= 0)) {
      fds[n++] = {in_fd, POLLOUT, 0};
    }
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in_fd) {
        ssize_t w = write(in_fd, input.data() + sent, input.size() - sent);
        if (w > 0) sent += static_cast<size_t>(w);
        if (w < 0 || sent == input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      size_t room = sizeof buffer;
      if (fds[i].fd == out_fd && out_limit) {
        room = std::min(room, *out_limit - result->out.size());
      }
      ssize_t r = read(fds[i].fd, buffer, room);
      if (r > 0) {
        (fds[i].fd == out_fd ? result->out : result->err).append(buffer, r);
      }
      if (r <= 0 || (fds[i].fd == out_fd && out_limit &&
                     result->out.size() == *out_limit)) {
        close(fds[i].fd);
        (fds[i].fd == out_fd ? out_fd : err_fd) = -1;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
}

}  // namespace

RunResult RunTangocho(const RunOptions& options) {
  int in_pipe[2] = {-1, -1};
  int out_pipe[2];
  int err_pipe[2];
  if (options.input_file) {
    in_pipe[0] = open(options.input_file->c_str(), O_RDONLY | O_CLOEXEC);
    if (in_pipe[0] < 0) throw std::runtime_error("cannot open input file");
  } else if (options.input && pipe2(in_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // A child that stops reading must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  ChildArguments arguments(options);
  ChildEnvironment environment(options);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ExecChild(options, arguments, environment, in_pipe[0], out_pipe[1],
              err_pipe[1]);
  }

  if (in_pipe[0] >= 0) close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (options.on_start) options.on_start(pid);

  RunResult result;
  Pump(options.input.value_or(""), in_pipe[1], out_pipe[0], err_pipe[0],
       options.output_read_limit, options.input_after_reader_left, &result);
  WaitForChild(pid, &result);
  return result;
}

std::optional<RunResult> RunTangochoOnTerminal(const RunOptions& options) {
  if (!options.input) throw std::logic_error("a terminal needs typed input");
  termios raw{};
  cfmakeraw(&raw);
  winsize size{24, 80, 0, 0};
  int terminal = -1;
  ChildArguments arguments(options);
  ChildEnvironment environment(options);
  pid_t pid = forkpty(&terminal, nullptr, &raw, &size);
  if (pid < 0) return std::nullopt;
  if (pid == 0) ExecProgram(options, arguments, environment);

  if (options.on_start) options.on_start(pid);
  // Typed ahead: the terminal holds the bytes until the program reads.
  for (size_t sent = 0; sent < options.input->size();) {
    ssize_t w = write(terminal, options.input->data() + sent,
                      options.input->size() - sent);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    sent += static_cast<size_t>(w);
  }
  // Once the program has ended and closed its side, the rest of its text
  // is read and then the terminal reports EIO.
  RunResult result;
  char buffer[65536];
  for (;;) {
    ssize_t r = read(terminal, buffer, sizeof buffer);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    result.out.append(buffer, static_cast<size_t>(r));
  }
  close(terminal);
  WaitForChild(pid, &result);
  return result;
}

}  // namespace tangocho_test
