// make_word_list: writes a word list of the given length to standard
// output, for measuring the program by hand (see the README).
//
//   make_word_list LINES [LINE_BYTES]
//
// The entries are those of the bundled example list, repeated and
// numbered from 1; with LINE_BYTES every line is that long, CR LF included.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "word_list_maker.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_word_list LINES [LINE_BYTES]\n");
    return 2;
  }
  try {
    size_t lines = std::stoul(argv[1]);
    size_t line_bytes = argc == 3 ? std::stoul(argv[2]) : 0;
    auto examples = tangocho_bench::ReadExampleEntries(
        TANGOCHO_EXAMPLES_DIR "/words.txt");
    for (size_t n = 1; n <= lines; ++n) {
      std::string line = tangocho_bench::WordListLine(examples, n, line_bytes);
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_word_list: %s\n", e.what());
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
