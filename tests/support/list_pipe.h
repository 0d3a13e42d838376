#ifndef TANGOCHO_TESTS_LIST_PIPE_H_
#define TANGOCHO_TESTS_LIST_PIPE_H_

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tangocho_test {

// One opening of a word list served through a named pipe.
struct PipeOpening {
  std::string content;
  // Runs once `content` is written, while the program still holds this
  // opening and so cannot have opened the list again yet: whatever it
  // does to the list's name lands between the two passes, every time.
  std::function<void()> before_close;
};

// A word list that is a named pipe, serving one content per opening, so
// the list can change, vanish or turn into a directory between the check
// pass and the page pass with no timing left to chance.
class ListPipe {
 public:
  // Makes the named pipe `fifo`.
  ListPipe(std::filesystem::path fifo, std::vector<PipeOpening> openings);
  ~ListPipe();  // waits for the serving thread
  ListPipe(const ListPipe&) = delete;
  ListPipe& operator=(const ListPipe&) = delete;

  // Serves the openings, in turn, to process `pid` on a thread of its
  // own. Each is served only once the previous one is closed, so no
  // content runs into the next opening.
  void Serve(pid_t pid);

 private:
  void ServeAll(pid_t pid);

  std::filesystem::path fifo_;
  std::vector<PipeOpening> openings_;
  std::thread server_;
};

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_LIST_PIPE_H_
