// make_word_list: writes a word list of the given length to standard
// output, for measuring the program by hand (see CONTRIBUTING.md).
//
//   make_word_list LINES [LINE_BYTES]
//   make_word_list --changed LINES
//
// The entries are those of the bundled example list, repeated and
// numbered from 1; with LINE_BYTES every line is that long, CR LF included.
// With --changed every answer differs from that of the plain list of the
// same length in bytes and length (MakeChangedWordList), for timing a
// run over the site of the plain list.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "word_list_maker.h"

namespace {

// Writes all of `text` to standard output; throws std::runtime_error when
// it cannot.
void Put(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    throw std::runtime_error("cannot write to standard output");
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool changed = argc == 3 && std::strcmp(argv[1], "--changed") == 0;
  if (argc < 2 || argc > 3) {
    (void)std::fprintf(stderr,
                       "usage: make_word_list LINES [LINE_BYTES]\n"
                       "       make_word_list --changed LINES\n");
    return 2;
  }
  try {
    auto examples = tangocho_bench::ReadExampleEntries(
        TANGOCHO_EXAMPLES_DIR "/words.txt");
    if (changed) {
      Put(tangocho_bench::MakeChangedWordList(examples, std::stoul(argv[2])));
    } else {
      size_t lines = std::stoul(argv[1]);
      size_t line_bytes = argc == 3 ? std::stoul(argv[2]) : 0;
      for (size_t n = 1; n <= lines; ++n) {
        Put(tangocho_bench::WordListLine(examples, n, line_bytes));
      }
    }
  } catch (const std::exception& e) {
    (void)std::fprintf(stderr, "make_word_list: %s\n", e.what());
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
