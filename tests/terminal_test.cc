// The banner as a person sees it: the real executable on a pseudo-terminal
// under a UTF-8 locale and under the C locale, and on a pipe. Only the
// banner's Japanese texts change, and only on a UTF-8 terminal; the prompt,
// the messages and every page stay the same bytes.

#include <gtest/gtest.h>

#include <map>

#include "support/expected_pages.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using tangocho_test::ListDir;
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

}  // namespace
