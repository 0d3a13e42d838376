// The program as a person sees it on a terminal: the real executable on a
// pseudo-terminal and on a pipe. The banner under a UTF-8 locale and under
// the C locale: only the banner's Japanese texts change, and only on a
// UTF-8 terminal; the prompt, the messages and every page stay the same
// bytes. The command line's progress line on a long run: shown on a
// terminal and wiped at the end, never on a pipe or in the dialogue.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <regex>
#include <thread>

#include "support/expected_pages.h"
#include "support/list_pipe.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using tangocho_test::ListDir;
using tangocho_test::ListPipe;
using tangocho_test::PipeOpening;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::TempDir;

using Environment = std::map<std::string, std::optional<std::string>>;

const std::string kExampleList =
    std::string(TANGOCHO_EXAMPLES_DIR) + "/words.txt";

std::map<std::string, std::string> ReadSite(const fs::path& dir) {
  std::map<std::string, std::string> site;
  for (const std::string& name : ListDir(dir)) {
    site[name] = ReadFileBytes(dir / name);
  }
  return site;
}

// Runs the example list in a fresh directory, on a terminal or a pipe,
// under `locale`; returns the run and the pages it wrote.
std::pair<std::optional<RunResult>, std::map<std::string, std::string>>
RunExample(bool on_terminal, const Environment& locale) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.input = kExampleList + "\n";
  // Only the variables of each case decide the locale.
  options.environment = {{"LC_ALL", std::nullopt},
                         {"LC_CTYPE", std::nullopt},
                         {"LANG", std::nullopt}};
  for (const auto& [name, value] : locale) options.environment[name] = value;
  std::optional<RunResult> run =
      on_terminal ? tangocho_test::RunTangochoOnTerminal(options)
                  : std::optional(tangocho_test::RunTangocho(options));
  return {run,
          run ? ReadSite(dir.path()) : std::map<std::string, std::string>{}};
}

TEST(TerminalTest, BannerIsUtf8OnlyOnAUtf8Terminal) {
  const struct {
    const char* what;
    bool on_terminal;
    Environment locale;
    bool utf8_banner;
  } cases[] = {
      {"UTF-8 terminal", true, {{"LANG", "C.UTF-8"}}, true},
      {"UTF-8 terminal by LC_CTYPE", true,
       {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}, true},
      {"C terminal", true, {{"LANG", "C"}}, false},
      {"terminal with LC_ALL=C", true,
       {{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}}, false},
      {"pipe under a UTF-8 locale", false, {{"LANG", "C.UTF-8"}}, false},
  };
  auto [reference_run, reference_site] = RunExample(false, {{"LANG", "C"}});
  ASSERT_TRUE(reference_run);
  ASSERT_EQ(reference_site.size(), 62u);

  for (const auto& c : cases) {
    auto [run, site] = RunExample(c.on_terminal, c.locale);
    if (!run) GTEST_SKIP() << "no pseudo-terminal on this system";
    std::string banner = expected::BannerAndPrompt();
    if (c.utf8_banner) banner = expected::ShiftJisToUtf8(banner);
    EXPECT_EQ(run->exit_status, 0) << c.what;
    EXPECT_EQ(run->out, banner + "Words Counts = 030\r\nDone...") << c.what;
    EXPECT_TRUE(site == reference_site) << c.what << ": the pages changed";
  }
}

// A run that certainly lasts longer than the half second after which the
// progress line shows, however fast the machine: the list, three entries,
// is a named pipe that is held open for 0.7 s after the program opened it
// and took its bytes, so the page pass starts at least that long after
// the program did. The program opens it once, as every list that can
// be read only once, and copies it.
class SlowList {
 public:
  explicit SlowList(const TempDir& dir)
      : pipe_(std::make_unique<ListPipe>(
            dir / "list.txt",
            std::vector<PipeOpening>{{"1/a/x/n\n2/b/y/n\n3/c/z/n\n", Wait}})) {}
  void Serve(RunOptions* options) {
    options->on_start = [this](pid_t pid) { pipe_->Serve(pid); };
  }

 private:
  static void Wait() {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  std::unique_ptr<ListPipe> pipe_;
};

RunOptions CommandLineRun(const TempDir& dir) {
  RunOptions options;
  options.cwd = dir.path();
  options.args = {"--pages=classic", "-o", "site", "list.txt"};
  options.environment = {{"LC_ALL", std::nullopt}, {"LANG", "C"}};
  return options;
}

TEST(ProgressLineRunTest, ShowsOnATerminalAndIsWipedAtTheEnd) {
  TempDir dir;
  SlowList list(dir);
  RunOptions options = CommandLineRun(dir);
  list.Serve(&options);
  std::optional<RunResult> run = tangocho_test::RunTangochoOnTerminal(options);
  if (!run) GTEST_SKIP() << "no pseudo-terminal on this system";
  EXPECT_EQ(run->exit_status, 0);
  // The line, shown one or more times as the pass goes on, then blanks
  // over its whole width between two CRs, and the summary after them.
  static const std::regex kScreen(
      "(\\r[123] / 3 entries)+\\r {13}\\r"
      "3 entries, 8 files in 'site'[^\\r\\n]*\\n");
  EXPECT_TRUE(std::regex_match(run->out, kScreen)) << run->out;
  EXPECT_EQ(ListDir(dir / "site").size(), 8u);
}

TEST(ProgressLineRunTest, NeverOnAPipe) {
  TempDir dir;
  SlowList list(dir);
  RunOptions options = CommandLineRun(dir);
  list.Serve(&options);
  RunResult run = tangocho_test::RunTangocho(options);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with("3 entries, 8 files in 'site'")) << run.out;
}

TEST(ProgressLineRunTest, NeverInTheDialogue) {
  TempDir dir;
  SlowList list(dir);
  RunOptions options;
  options.cwd = dir.path();
  options.input = "list.txt\n";
  options.environment = {{"LC_ALL", std::nullopt}, {"LANG", "C"}};
  list.Serve(&options);
  std::optional<RunResult> run = tangocho_test::RunTangochoOnTerminal(options);
  if (!run) GTEST_SKIP() << "no pseudo-terminal on this system";
  EXPECT_EQ(run->exit_status, 0);
  EXPECT_EQ(run->out,
            expected::BannerAndPrompt() + "Words Counts = 003\r\nDone...");
}

}  // namespace
