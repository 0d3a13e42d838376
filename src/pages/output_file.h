#ifndef TANGOCHO_PAGES_OUTPUT_FILE_H_
#define TANGOCHO_PAGES_OUTPUT_FILE_H_

#include <cstdio>
#include <string_view>

namespace tangocho {

// One output file, created (or truncated) in binary mode when constructed
// so its bytes land exactly as given. It is unbuffered on our side: the
// caller hands whole pages (or large blocks) to Write, and each Write is
// one system call for a page of ordinary size.
class OutputFile {
 public:
  explicit OutputFile(const char* name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the file could not be created; writes are then dropped.
  bool created() const { return stream_ != nullptr; }

  // Writes `bytes`; a failure is remembered for Close.
  void Write(std::string_view bytes);

  // Closes the file. Returns false when it was created but a write or the
  // close itself failed (disk full, quota, I/O error), so the caller can
  // say so; true for a good file and for one never created.
  bool Close();

 private:
  std::FILE* stream_;
  bool failed_ = false;
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_OUTPUT_FILE_H_
