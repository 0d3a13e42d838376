// The command line in process, each case on a fresh disk in memory: what
// goes to standard output and standard error, the exit status, and every
// file left behind, byte for byte; and once through the real executable,
// where standard input is a file the program rewinds for its second pass.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "support/expected_pages.h"
#include "support/files.h"
#include "support/memory_host.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::MemoryDisk;
using tangocho_test::MemoryHost;
using tangocho_test::ReadSite;
using tangocho_test::RunInProcess;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::Site;
using tangocho_test::TempDir;

const std::string kList = "1/one/a/n\n2/two/b/v\n";

Site ListSite() {
  return SiteOf({{"001", "one", "a", "n\n", "002"},
                 {"002", "two", "b", "v\n", std::nullopt}});
}

Site With(Site site, const std::string& name, const std::string& bytes) {
  site[name] = bytes;
  return site;
}

const std::string kHint = "Try 'tangocho --help' for more information.\n";

struct Case {
  std::string name;
  std::vector<std::string> args;
  std::function<void(MemoryHost&)> arrange;
  int status;
  std::string out;
  std::string err;
  Site files;  // every regular file of the folder afterwards
  std::string site_folder = ".";  // where `files` are looked for
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The folder holds the list under `name`.
std::function<void(MemoryHost&)> ListNamed(const std::string& name) {
  return [name](MemoryHost& host) { host.disk().AddFile(name, kList); };
}

// The folder holds kList as list.txt, saved again as `saved` between the
// run's two passes.
std::function<void(MemoryHost&)> ListSavedWhileRead(
    const std::string& saved) {
  return [saved](MemoryHost& host) {
    host.disk().AddFile("list.txt", kList);
    host.before_list_reopened = [saved](MemoryDisk& disk) {
      disk.Find("list.txt")->bytes = saved;
    };
  };
}

std::vector<Case> Cases() {
  const Site list_only = {{"list.txt", kList}};
  return {
      {"Version", {"--version"}, nullptr, 0, "tangocho 1.0.0\n", "", {}},
      {"UnknownOption", {"--bogus", "list.txt"}, ListNamed("list.txt"), 2, "",
       "tangocho: unrecognized option '--bogus'\n" + kHint, list_only},
      {"TwoLists", {"list.txt", "other.txt"}, ListNamed("list.txt"), 2, "",
       "tangocho: more than one word list: 'list.txt' and 'other.txt'\n" +
           kHint,
       list_only},
      {"QuietWithoutAList", {"-q"}, nullptr, 2, "",
       "tangocho: --quiet needs a word list\n" + kHint, {}},
      {"ListIntoTheCurrentFolder", {"list.txt"}, ListNamed("list.txt"), 0,
       "2 entries, 6 files in '.', 0 unchanged\n", "",
       With(ListSite(), "list.txt", kList)},
      {"ListWithABlankInItsName", {"my list.txt"}, ListNamed("my list.txt"), 0,
       "2 entries, 6 files in '.', 0 unchanged\n", "",
       With(ListSite(), "my list.txt", kList)},
      {"IntoANewNestedFolder", {"-o", "out/deep/site", "list.txt"},
       ListNamed("list.txt"), 0,
       "2 entries, 6 files in 'out/deep/site', 0 unchanged\n", "", ListSite(),
       "out/deep/site"},
      {"OneEntry", {"-o", "site", "one.txt"},
       [](MemoryHost& host) { host.disk().AddFile("one.txt", "1/one/a/n\n"); },
       0, "1 entry, 4 files in 'site', 0 unchanged\n", "",
       SiteOf({{"001", "one", "a", "n\n", std::nullopt}}), "site"},
      {"Quiet", {"--quiet", "--output=site", "list.txt"}, ListNamed("list.txt"),
       0, "", "", ListSite(), "site"},
      {"StandardInputFromAPipe", {"-o", "site", "-"},
       [](MemoryHost& host) { host.standard_input = kList; }, 0,
       "2 entries, 6 files in 'site', 0 unchanged\n", "", ListSite(), "site"},
      // A pipe that goes on and on is copied only so far, and nothing
      // is written.
      {"StandardInputLongerThanACopyHolds", {"-o", "site", "-"},
       [](MemoryHost& host) {
         host.standard_input = kList;
         host.most_copied_bytes = kList.size() - 1;
       },
       1, "",
       "tangocho: cannot read '-': it goes on past 1 GiB, the most a list "
       "from a pipe or a device may hold\n",
       {}},
      {"StandardInputClosed", {"-o", "site", "-"},
       [](MemoryHost& host) { host.standard_input.reset(); }, 1, "",
       "tangocho: cannot read '-': Bad file descriptor\n", {}},
      // A run that cannot start makes no folder.
      {"MissingList", {"-o", "site", "missing.txt"}, nullptr, 1, "",
       "tangocho: cannot open 'missing.txt': No such file or directory\n", {}},
      {"FolderAsList", {"folder"},
       [](MemoryHost& host) { host.disk().AddFolder("folder"); }, 1, "",
       "tangocho: cannot open 'folder': Is a directory\n", {}},
      {"PageCannotBeCreated", {"-o", "site", "list.txt"},
       [](MemoryHost& host) {
         host.disk().AddFile("list.txt", kList);
         host.disk().AddFolder("site");
         host.disk().AddFolder("site/word-002q.html");
       },
       1, "2 entries, 5 files in 'site', 0 unchanged\n",
       "tangocho: cannot create 'site/word-002q.html': Is a directory\n",
       [] {
         Site site = ListSite();
         site.erase("word-002q.html");
         return site;
       }(),
       "site"},
      // A list saved again while it is read: the pages of what the page
      // pass read stay (the NEXT links of what the number pass read), and
      // the run says to run again and fails.
      {"ListGainsARowWhileRead", {"-o", "site", "list.txt"},
       ListSavedWhileRead(kList + "3/three/c/w\n"), 1,
       "3 entries, 8 files in 'site', 0 unchanged, 1 warning\n",
       "list.txt:3: warning: entry 003 is never reached by NEXT from the "
       "first entry, only from the index\n"
       "tangocho: 'list.txt' changed while it was read; run again\n",
       SiteOf({{"001", "one", "a", "n\n", "002"},
               {"002", "two", "b", "v\n", std::nullopt},
               {"003", "three", "c", "w\n", std::nullopt}}),
       "site"},
      {"CheckOfAListWithAByteChangedWhileRead", {"--check", "list.txt"},
       ListSavedWhileRead("1/one/a/n\n2/two/c/v\n"), 1,
       "2 entries, 0 warnings\n",
       "tangocho: 'list.txt' changed while it was read; run again\n",
       {{"list.txt", "1/one/a/n\n2/two/c/v\n"}}},
      {"OutputFolderCannotBeMade", {"-o", "taken/site", "list.txt"},
       [](MemoryHost& host) {
         host.disk().AddFile("list.txt", kList);
         host.disk().AddFile("taken", "a file");
       },
       1, "",
       "tangocho: cannot create directory 'taken/site': Not a directory\n",
       {{"list.txt", kList}, {"taken", "a file"}}},
  };
}

class CommandLineRunTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineRunTest, SaysWhatItDidAndWritesTheSite) {
  const Case& c = GetParam();
  MemoryHost host;
  if (c.arrange) c.arrange(host);
  // The pages the files are spelled out as; the default is tested apart.
  std::vector<std::string> args = c.args;
  args.insert(args.begin(), "--pages=classic");
  InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, c.status);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  ExpectSite(host.disk().FilesIn(c.site_folder == "." ? "" : c.site_folder),
             c.files);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineRunTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& row) {
                           return row.param.name;
                         });

TEST(CommandLineHelpTest, PrintsUsageAndNothingElse) {
  MemoryHost host;
  InProcessRun run = RunInProcess(host, {"--help"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(run.out.starts_with("Usage: tangocho [OPTION]... [LIST]\n"));
  EXPECT_NE(run.out.find("--output=DIR"), std::string::npos);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(host.disk().RegularFiles().empty());
}

// Without --pages the command line makes the modern pages, but into a
// folder that holds a classic site, whose pages stay classic: said in a
// note, unless quiet.
TEST(CommandLinePageSetTest, ModernUnlessTheFolderHoldsAClassicSite) {
  const std::vector<std::string> kModernFiles = {
      "index.html", "print.html",    "style.css",    "test.html",
      "word.js",    "word-001.html", "word-002.html"};
  const std::string kNote =
      "tangocho: 'site' holds a classic site, so its pages are made classic "
      "again; --pages=modern makes the modern pages there\n";
  const struct {
    const char* what;
    std::vector<std::string> old_files;  // in site/ before the run
    std::vector<std::string> args;
    std::string err;
    bool classic;
  } cases[] = {
      {"a new folder", {}, {"-o", "site", "list.txt"}, "", false},
      {"a classic site", {"english.css", "word-001q.html"},
       {"-o", "site", "list.txt"}, kNote, true},
      {"a classic site, quiet", {"english.css", "word-007q.html"},
       {"-q", "-o", "site", "list.txt"}, "", true},
      {"a classic site with a negative number", {"english.css", "word--05q.html"},
       {"-o", "site", "list.txt"}, kNote, true},
      {"a classic site, asked for modern pages",
       {"english.css", "word-001q.html"},
       {"--pages=modern", "-o", "site", "list.txt"}, "", false},
      {"a style sheet alone", {"english.css"}, {"-o", "site", "list.txt"}, "",
       false},
      {"pages alone", {"word-001q.html"}, {"-o", "site", "list.txt"}, "",
       false},
      {"a file named like a page, not as the program names them",
       {"english.css", "word-1q.html"}, {"-o", "site", "list.txt"}, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryHost host;
    host.disk().AddFile("list.txt", kList);
    host.disk().AddFolder("site");
    for (const std::string& name : c.old_files) {
      host.disk().AddFile("site/" + name, "old");
    }
    InProcessRun run = RunInProcess(host, c.args);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, c.err);
    const Site site = host.disk().FilesIn("site");
    if (c.classic) {
      EXPECT_EQ(site.at("word-001q.html"), ListSite().at("word-001q.html"));
      EXPECT_FALSE(site.count("word-001.html"));
    } else {
      for (const std::string& name : kModernFiles) {
        EXPECT_TRUE(site.count(name)) << name;
      }
      EXPECT_FALSE(site.count("word-002q.html"));
    }
  }
}

TEST(CommandLinePageSetTest, ModernOptionsDoNotFitAClassicSite) {
  for (const std::string option : {"--word-lang", "--ui-lang"}) {
    MemoryHost host;
    host.disk().AddFile("list.txt", kList);
    host.disk().AddFolder("site");
    host.disk().AddFile("site/english.css", "old");
    host.disk().AddFile("site/word-001q.html", "old");
    InProcessRun run =
        RunInProcess(host, {option + "=en", "-o", "site", "list.txt"});
    EXPECT_EQ(run.exit_status, 2);
    std::string message = "tangocho: 'site' holds a classic site, which ";
    message += option;
    message += " does not go with; --pages=modern makes the modern pages "
               "there\n";
    EXPECT_EQ(run.err, message + kHint);
    EXPECT_EQ(host.disk().FilesIn("site").at("word-001q.html"), "old");
  }
}

// A page whose name is a symbolic link is never written through, in
// either page set, by either door: it is told, and the rest is written.
TEST(CommandLineLinkTest, APageThatIsASymbolicLinkIsLeftAlone) {
  const struct {
    std::vector<std::string> args;
    std::string page;
  } cases[] = {
      {{"--pages=classic", "-o", "site", "list.txt"}, "word-002q.html"},
      {{"--pages=modern", "-o", "site", "list.txt"}, "word-002.html"},
  };
  for (const auto& c : cases) {
    MemoryHost host;
    host.disk().AddFile("list.txt", kList);
    host.disk().AddFolder("site");
    host.disk().AddSymbolicLink("site/" + c.page);
    InProcessRun run = RunInProcess(host, c.args);
    EXPECT_EQ(run.exit_status, 1) << c.page;
    EXPECT_EQ(run.err, "tangocho: cannot create 'site/" + c.page +
                           "': it is a symbolic link\n");
    EXPECT_FALSE(host.disk().Find("site/" + c.page)) << c.page;
    EXPECT_TRUE(host.disk().Find("site/index.html")) << c.page;

    MemoryHost dialogue;
    dialogue.disk().AddFile("list.txt", kList);
    dialogue.disk().AddFolder("site");
    dialogue.disk().AddSymbolicLink("site/" + c.page);
    dialogue.standard_input = "list.txt\n";
    std::vector<std::string> options = c.args;
    options.pop_back();  // the list is typed
    run = RunInProcess(dialogue, options);
    EXPECT_EQ(run.exit_status, 0) << c.page;
    EXPECT_NE(run.out.find("Cannot Create " + c.page + "\r\n"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(dialogue.disk().Find("site/index.html")) << c.page;
  }
}

// Standard output that cannot be written is a failure of every run that
// writes to it, told on standard error; the dialogue's console and
// statuses stay what they always were.
TEST(CommandLineOutputTest, LostStandardOutputIsAFailure) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--help"}, 1, "tangocho: write error: No space left on device\n"},
      {{"--version"}, 1, "tangocho: write error: No space left on device\n"},
      {{"-o", "site", "list.txt"}, 1,
       "tangocho: write error: No space left on device\n"},
      {{"--check", "list.txt"}, 1,
       "tangocho: write error: No space left on device\n"},
      {{"-q", "-o", "site", "list.txt"}, 0, ""},
      {{"--bogus"}, 2,
       "tangocho: unrecognized option '--bogus'\n" + kHint},
      {{}, 0, ""},  // the dialogue
  };
  for (const auto& c : cases) {
    MemoryHost host;
    host.disk().AddFile("list.txt", kList);
    host.standard_input = "list.txt\n";
    host.out().write_error = ENOSPC;
    InProcessRun run = RunInProcess(host, c.args);
    EXPECT_EQ(run.exit_status, c.status) << testing::PrintToString(c.args);
    EXPECT_EQ(run.err, c.err) << testing::PrintToString(c.args);
  }
}

// The options that shape a site work in the dialogue too; its console
// text stays the classic one, bare page names and all.
TEST(DialogueOptionsTest, OutputFolderIsMadeFirst) {
  MemoryHost host;
  host.disk().AddFile("list.txt", kList);
  host.disk().AddFolder("site");
  host.disk().AddFolder("site/word-002a.html");
  host.standard_input = "list.txt\n";
  InProcessRun run = RunInProcess(host, {"-o", "site"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected::BannerAndPrompt() +
                         "Cannot Create word-002a.html\r\n"
                         "Words Counts = 002\r\nDone...");

  MemoryHost no_folder;
  no_folder.disk().AddFile("list.txt", kList);
  no_folder.standard_input = "list.txt\n";
  run = RunInProcess(no_folder, {"-o", "list.txt/site"});
  EXPECT_EQ(run.exit_status, 1);
  const std::string banner = expected::BannerAndPrompt();
  EXPECT_EQ(run.out, banner.substr(0, banner.size() - 13) +
                         "Cannot Create list.txt/site\r\n")
      << "the banner, then the message: no prompt, nothing read";
  EXPECT_FALSE(no_folder.disk().IsFolder("list.txt/site"));

  MemoryHost check;
  check.standard_input = "list.txt\n";
  run = RunInProcess(check, {"--check"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.out, "");
}

// The command line and the dialogue are two doors to one site: once
// each through the real executable, the command line reading its list
// from standard input, a file it reads twice.
TEST(CommandLineSiteTest, IsTheDialoguesSiteByteForByte) {
  TempDir dir;
  const std::string list = std::string(TANGOCHO_EXAMPLES_DIR) + "/words.txt";
  fs::create_directory(dir / "dialogue");
  RunOptions dialogue;
  dialogue.cwd = dir / "dialogue";
  dialogue.input = list + "\n";
  ASSERT_EQ(RunTangocho(dialogue).exit_status, 0);

  RunOptions command;
  command.cwd = dir.path();
  command.args = {"--pages=classic", "-o", "command", "-"};
  command.input_file = list;
  RunResult run = RunTangocho(command);
  ASSERT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, "30 entries, 62 files in 'command', 0 unchanged\n");
  Site site = ReadSite(dir / "dialogue");
  EXPECT_EQ(site.size(), 62u);
  EXPECT_EQ(ReadSite(dir / "command"), site);
}

}  // namespace
