/*
 * Checks what happens when a word list is dropped onto the program: which folder its site goes to,
 * what is written and printed, and when the browser is opened. The two DroppedListTest tables run
 * the program in-process against a MemoryHost, so disk, console and browser are plain state to
 * compare afterwards. PutList prepares that host, and DiskAfter joins the expected pages with the
 * list into the disk a good run should leave.
 */
#include "cli/dropped_list.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/expected_modern_pages.h"
#include "support/expected_pages.h"
#include "support/memory_host.h"

namespace tangocho {
namespace {

using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::RunInProcess;
using Files = std::map<std::string, std::string>;

// Only a dot inside the last path component starts an extension, so the one in `lists.d` does not
// count, nor does the one that begins `.words`. Without an extension to drop, the folder would
// have the list's own path; "-site" keeps the two apart.
TEST(SiteFolderBesideListTest, IsTheListsNameWithoutItsExtension) {
  const struct Case {
    std::string list, folder;
  } cases[] = {
      {R"(C:\lists\words.txt)", R"(C:\lists\words)"},
      {R"(C:\lists\my.words.csv)", R"(C:\lists\my.words)"},
      {R"(C:\lists.d\words)", R"(C:\lists.d\words-site)"},
      {R"(C:\lists\.words)", R"(C:\lists\.words-site)"},
      {"/home/me/words.txt", "/home/me/words"},
      {"words.txt", "words"},
      {"C:words.txt", "C:words"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SiteFolderBesideList(c.list), c.folder) << c.list;
  }
}

// A list dropped onto the program, as Windows hands it over: its full
// path, in a console window of the program's own.
const std::string kListPath = "/lists/unit5.txt";
const std::string kList = "1/apple/ringo/noun\n2/run/hashiru/verb\n";

// The own console window is what makes RunCommand choose RunDroppedList over RunSiteCommand.
void PutList(MemoryHost& host) {
  host.own_console_window = true;
  host.disk().AddFolder("/lists");
  host.disk().AddFile(kListPath, kList);
}

// The list's numbers 1 and 2 become the page numbers "001" and "002".
Files ModernSite() {
  return expected_modern::SiteFiles(
      {"unit5", "en", "en", "en"},
      {{"001", "apple", "ringo", "noun"}, {"002", "run", "hashiru", "verb"}});
}

// Here the last field keeps its line end, and each entry names the page after it; the last has
// none.
Files ClassicSite() {
  return expected::SiteOf({{"001", "apple", "ringo", "noun\n", "002"},
                           {"002", "run", "hashiru", "verb\n", std::nullopt}});
}

// The list and every file of `site` in `folder`.
Files DiskAfter(const std::string& folder, const Files& site) {
  // The list belongs to the expected disk, so a run that altered or removed it fails the
  // comparison, as does one leaving a stray file.
  Files files = {{kListPath, kList}};
  for (const auto& [name, bytes] : site) {
    std::string path = folder;
    path += '/';
    path += name;
    files[path] = bytes;
  }
  return files;
}

TEST(DroppedListTest, MakesItsSiteAndOpensItsIndex) {
  const struct Case {
    std::vector<std::string> args;
    std::string folder;
    Files site;
    std::string out;
  } cases[] = {
      {{kListPath},
       "/lists/unit5",
       ModernSite(),
       "2 entries, 24 files in '/lists/unit5', 0 unchanged\n"
       "The site is in /lists/unit5/index.html\n"},
      {{"--pages=classic", kListPath},
       "/lists/unit5",
       ClassicSite(),
       "2 entries, 6 files in '/lists/unit5', 0 unchanged\n"
       "The site is in /lists/unit5/index.html\n"},
      // From a shortcut that names the folder and wants no summary.
      {{"-q", "-o", "/sites/u5", kListPath}, "/sites/u5", ModernSite(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // A fresh host for each case keeps "0 unchanged" true: no earlier site is there to match.
    MemoryHost host;
    PutList(host);
    // Only the parent exists; the run has to make `/sites/u5` itself.
    host.disk().AddFolder("/sites");
    const InProcessRun run = RunInProcess(host, c.args);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(host.disk().RegularFiles(), DiskAfter(c.folder, c.site));
    // Exactly one page is opened, even under -q, which silences only the summary.
    EXPECT_EQ(host.opened_in_browser,
              std::vector<std::string>{c.folder + "/index.html"});
  }
}

TEST(DroppedListTest, NothingOpensButASiteWrittenWholeFromADrop) {
  const struct Case {
    std::string name;
    bool own_window;
    std::vector<std::string> args;
    std::string typed;
    int status;
  } cases[] = {
      {"a dropped list that does not open", true, {"/lists/gone.txt"}, "", 1},
      {"a dropped list whose index cannot be made", true, {kListPath}, "", 1},
      {"a dropped list checked", true, {"--check", kListPath}, "", 0},
      {"a list from a command prompt", false, {kListPath}, "", 0},
      {"the dialogue in a window of its own", true, {}, kListPath + "\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryHost host;
    PutList(host);
    // Must follow PutList, which sets this to true.
    host.own_console_window = c.own_window;
    host.disk().AddFolder("/lists/unit5");
    // Set for every case, but meant for the second: a check writes no files, and a run from a
    // prompt without -o writes into ".".
    host.disk().RefuseToMake("/lists/unit5/index.html", ENOSPC);
    host.standard_input = c.typed;
    const InProcessRun run = RunInProcess(host, c.args);
    EXPECT_EQ(run.exit_status, c.status) << run.err;
    EXPECT_EQ(run.out.find("The site is in"), std::string::npos) << run.out;
    EXPECT_EQ(host.opened_in_browser, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tangocho
