// The table of faults: each row hands the program a broken world (a file
// that cannot be created or written, a list that is missing, that
// vanishes or changes between the passes or fails to read part way, a
// console with no name or whose reader goes away, lists of awkward size)
// and checks the console text, the exit status and every file left
// behind, byte for byte. Every folder starts with a bystander file that
// no run may touch. A fault of the program's own reading (a name, a
// folder in a page's place, a list's size) runs in process on a disk in
// memory; one that needs the system (links, devices, limits, pipes,
// closed streams, signals, paths the system resolves) runs the real
// executable in a fresh directory, started as a shell starts it, with
// every signal at its default disposition.

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "support/expected_pages.h"
#include "support/list_pipe.h"
#include "support/memory_host.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected::Chain;
using expected::Field;
using expected::Number;
using expected::Pages;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::ListPipe;
using tangocho_test::MemoryHost;
using tangocho_test::PipeOpening;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::Site;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

// The sanitizers reserve their shadow memory at start, far past any
// limit a row could set on the address space.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

const std::string kBystander = "notes.txt";
const std::string kBystanderBytes = "not a word list\r\n";

// What a row sets up before the run: files in the fresh directory, the
// run's options, and a list served through a named pipe.
struct Stage {
  const TempDir& dir;
  RunOptions options;
  std::unique_ptr<ListPipe> pipe;
  std::optional<std::string> skip;  // why the row cannot run here

  fs::path cwd() const { return options.cwd; }
};

// The files a row expects, built only when the row runs: the large rows
// expect thousands of pages, and every test process makes the whole table.
class ExpectedFiles {
 public:
  ExpectedFiles() = default;
  // cppcheck-suppress noExplicitConstructor ; rows give a Site as it is
  ExpectedFiles(Site site)
      : make_([site = std::move(site)] { return site; }) {}
  template <std::invocable Maker>
  // cppcheck-suppress noExplicitConstructor ; or a function that makes it
  ExpectedFiles(Maker make)
      : make_(std::move(make)) {}

  Site operator()() const { return make_ ? make_() : Site(); }

 private:
  std::function<Site()> make_;
};

// A CSV list whose second row holds a cell of 64 MiB, and an address
// space too small to read it: the program's memory runs out.
const std::string kHugeCellName = "huge.csv";
std::string HugeCellList() {
  return "1,one,a,n\n2," + std::string(size_t{64} << 20, 'a') + ",x,y\n";
}
void WithAHugeCell(Stage& stage) {
  WriteFileBytes(stage.cwd() / kHugeCellName, HugeCellList());
  stage.options.address_space_limit = 150'000'000;
}

struct Fault {
  std::string name;
  std::function<void(Stage&)> arrange;
  int status;
  std::string console;  // what follows the banner and the prompt
  ExpectedFiles files;  // every regular file of the folder afterwards
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

Site Without(Site site, const std::string& name) {
  site.erase(name);
  return site;
}

Site With(Site site, const std::string& name, const std::string& bytes) {
  site[name] = bytes;
  return site;
}

// The list most rows run on, and the site it makes.
const std::string kTwoLines = "1/one/a/n\n2/two/b/v\n";

Site TwoLineSite() {
  return SiteOf({{"001", "one", "a", "n\n", "002"},
                 {"002", "two", "b", "v\n", std::nullopt}});
}

// What a row run in process sets up: the disk in memory and standard
// input, and for the command line its arguments.
struct MemoryStage {
  MemoryHost host;
  std::vector<std::string> args;
};

using MemoryArrangement = std::function<void(MemoryStage&)>;

// The two-line list, with `typed` on the console in place of its name.
MemoryArrangement TypedAs(const std::string& typed) {
  return [typed](MemoryStage& stage) {
    stage.host.disk().AddFile("list.txt", kTwoLines);
    stage.host.standard_input = typed;
  };
}

bool IsWordPage(const std::string& name) { return name.rfind("word-", 0) == 0; }

// A word page's message comes before the count, the others' after it.
std::string ConsoleWith(const std::string& message, const std::string& name,
                        const std::string& count) {
  std::string line = message + " " + name + "\r\n";
  std::string counted = "Words Counts = " + count + "\r\n";
  return (IsWordPage(name) ? line + counted : counted + line) + "Done...";
}

const std::string kNoList = "Cannot find the file name. >> ";

// A fault of the dialogue's that runs in process.
struct MemoryFault {
  std::string name;
  MemoryArrangement arrange;
  int status;
  std::string console;  // what follows the banner and the prompt
  ExpectedFiles files;  // every regular file of the folder afterwards
};

void PrintTo(const MemoryFault& fault, std::ostream* out) {
  *out << fault.name;
}

// A folder stands where the page `name` goes.
MemoryFault CannotCreate(const std::string& row, const std::string& name) {
  return {row,
          [name](MemoryStage& stage) {
            stage.host.disk().AddFile("list.txt", kTwoLines);
            stage.host.disk().AddFolder(name);
          },
          0, ConsoleWith("Cannot Create", name, "002"),
          With(Without(TwoLineSite(), name), "list.txt", kTwoLines)};
}

// Every write into `name` fails from the first byte on: it is a device
// like /dev/full.
Fault WriteFailsAtOnce(const std::string& row, const std::string& name) {
  return {row,
          [name](Stage& stage) {
            WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
            if (!tangocho_test::MakeDeviceLike("/dev/full", stage.cwd() / name)) {
              stage.skip = "cannot make a device file here (it needs root)";
            }
          },
          0, ConsoleWith("Cannot Write", name, "002"),
          With(Without(TwoLineSite(), name), "list.txt", kTwoLines)};
}

// Bytes a symbolic link leads to, outside the site's folder.
const std::string kPrecious = "the user's own file\r\n";

// `name` is a symbolic link to a file of the user's elsewhere, which
// stays as it is: the link is not followed.
void LinkOutOfTheFolder(const Stage& stage, const std::string& name) {
  fs::create_directory(stage.dir / "elsewhere");
  WriteFileBytes(stage.dir / "elsewhere" / "precious.txt", kPrecious);
  fs::create_symlink(stage.dir / "elsewhere" / "precious.txt",
                     stage.cwd() / name);
}

Fault PageIsASymbolicLink(const std::string& row, const std::string& name) {
  return {row,
          [name](const Stage& stage) {
            WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
            LinkOutOfTheFolder(stage, name);
          },
          0, ConsoleWith("Cannot Create", name, "002"),
          // Read through the link: the user's file, whole.
          With(With(TwoLineSite(), name, kPrecious), "list.txt", kTwoLines)};
}

// A file-size limit just under `target`, the largest file of `site`, so
// its writing fails part way while every other file fits.
Fault WriteFailsPartWay(const std::string& row, const std::string& list,
                        const Site& site, const std::string& target,
                        const std::string& count) {
  size_t limit = 0;
  for (const auto& [name, bytes] : site) {
    if (name != target) limit = std::max(limit, bytes.size());
  }
  const std::string& bytes = site.at(target);
  if (limit >= bytes.size()) throw std::logic_error(row + ": not the largest");
  return {row,
          [list, limit](Stage& stage) {
            WriteFileBytes(stage.cwd() / "list.txt", list);
            stage.options.file_size_limit = static_cast<long>(limit);
          },
          0, ConsoleWith("Cannot Write", target, count),
          With(With(site, target, bytes.substr(0, limit)), "list.txt", list)};
}

// A limit below every file: each is cut to its first bytes and reported.
constexpr size_t kLimit = 100;

Fault EveryWriteFailsPartWay() {
  Site site = TwoLineSite();
  for (auto& [name, bytes] : site) bytes.resize(kLimit);
  return {"EveryFileCutShortByAFileSizeLimit",
          [](Stage& stage) {
            WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
            stage.options.file_size_limit = kLimit;
          },
          0,
          "Cannot Write word-001q.html\r\nCannot Write word-001a.html\r\n"
          "Cannot Write word-002q.html\r\nCannot Write word-002a.html\r\n"
          "Words Counts = 002\r\n"
          "Cannot Write index.html\r\nCannot Write english.css\r\nDone...",
          With(site, "list.txt", kTwoLines)};
}

// The list is a named pipe that serves `openings` one after the other.
std::function<void(Stage&)> Piped(const std::vector<PipeOpening>& openings) {
  return [openings](Stage& stage) {
    stage.pipe = std::make_unique<ListPipe>(stage.cwd() / "list.txt", openings);
  };
}

// A list and the entries it must give.
struct ListAndPages {
  std::string bytes;
  std::vector<Pages> pages;
};

// The list is read in blocks of this size, each pass opening it afresh.
constexpr size_t kReadBlock = 65536;

// Entry `n` as a line of `size` bytes, CR LF included, its label padded
// with x to the size; and the pages it must give.
std::pair<std::string, Pages> PaddedEntry(int n, size_t size) {
  std::string i = std::to_string(n);
  std::string head = i + "/word " + i + "/answer " + i + "/";
  std::string label = "label " + i;
  if (head.size() + label.size() + 2 > size) {
    throw std::logic_error("line too short");
  }
  label.append(size - 2 - head.size() - label.size(), 'x');
  return {head + label + "\r\n",
          {Number(n), "word " + i, "answer " + i, label + "\n", {}}};
}

// A list of exactly `blocks` read blocks, of 100-byte lines and a longer
// last one: the line end of line 655 is the last in the first block, and
// line 656 runs across the first block's end.
ListAndPages WholeBlocks(size_t blocks) {
  ListAndPages list;
  const size_t size = blocks * kReadBlock;
  for (int n = 1; list.bytes.size() < size; ++n) {
    size_t left = size - list.bytes.size();
    auto [line, pages] = PaddedEntry(n, left < 200 ? left : 100);
    list.bytes += line;
    list.pages.push_back(pages);
  }
  list.pages = Chain(list.pages);
  return list;
}

constexpr size_t kBlocksRead = 3;
// The entries whose line ends within the list's first block.
constexpr int kEntriesInTheFirstBlock = 655;

// A pass reads each whole block and then once more, which finds the end:
// the list is a whole number of blocks, so no short read comes first.
constexpr int kReadsPerPass = kBlocksRead + 1;

// What the page pass writes before its second read fails: both pages of
// each entry of the first block, linked as the whole list is.
Site PagesOfTheFirstBlock() {
  ListAndPages list = WholeBlocks(kBlocksRead);
  list.pages.resize(kEntriesInTheFirstBlock);
  Site site = SiteOf(list.pages);
  site.erase("index.html");
  site.erase("english.css");
  return site;
}

// Runs the program under strace, which fails the `failing_read`th read
// of `list` (counted from 1 over both passes) with EIO, as a broken disk
// would. LeakSanitizer cannot work in a traced process, so a sanitized
// build of the program runs without it.
void InjectReadError(const fs::path& list, int failing_read,
                     RunOptions* options) {
  options->wrapper = {"strace", "-f", "-o", "/dev/null", "-P",
                      fs::canonical(list).string(), "-e",
                      "inject=read:error=EIO:when=" +
                          std::to_string(failing_read)};
  // No thread of the test sets the environment.
  // NOLINTNEXTLINE(concurrency-mt-unsafe)
  const char* asan = std::getenv("ASAN_OPTIONS");
  options->environment["ASAN_OPTIONS"] =
      std::string(asan ? asan : "") + ":detect_leaks=0";
}

// Why the program cannot run under `options.wrapper` here (strace is
// missing, or the system does not let it trace), or nullopt when it can.
std::optional<std::string> WrapperCannotRun(const RunOptions& options) {
  RunOptions probe = options;
  probe.args = {"--version"};
  probe.input = "";
  probe.input_file.reset();
  probe.output_read_limit.reset();
  probe.on_start = nullptr;
  RunResult run = RunTangocho(probe);
  if (run.exit_status == 0 && run.out == "tangocho 1.0.0\n") {
    return std::nullopt;
  }
  return options.wrapper.front() + " cannot run the program here (status " +
         std::to_string(run.exit_status) + "): " + run.err;
}

// The list of whole blocks, whose `failing_read`th read fails.
std::function<void(Stage&)> ReadFails(int failing_read) {
  return [failing_read](Stage& stage) {
    WriteFileBytes(stage.cwd() / "list.txt", WholeBlocks(kBlocksRead).bytes);
    InjectReadError(stage.cwd() / "list.txt", failing_read, &stage.options);
  };
}

// A line of `size` bytes with no line end, built of 255-byte pieces that
// each start with their own number.
ListAndPages LongLine(size_t size) {
  ListAndPages list;
  for (int n = 1; list.bytes.size() < size; ++n) {
    std::string piece = std::to_string(n) + "/";
    size_t room = std::min<size_t>(255, size - list.bytes.size());
    std::string word(room - piece.size(), 'w');
    list.bytes += piece + word;
    list.pages.push_back({Number(n), word, std::nullopt, std::nullopt, {}});
  }
  list.pages = Chain(list.pages);
  return list;
}

ListAndPages ManyLines(int count) {
  ListAndPages list;
  for (int n = 1; n <= count; ++n) {
    std::string i = std::to_string(n);
    list.bytes.append(i).append("/word ").append(i).append("/answer ");
    list.bytes.append(i).append("/label ").append(i).append("\r\n");
    list.pages.push_back({Number(n), "word " + i, "answer " + i,
                          "label " + i + "\n", {}});
  }
  list.pages = Chain(list.pages);
  return list;
}

// A large list, made only when the row runs, that must give `count`
// entries and every one of their pages.
MemoryFault NoLineDropped(const std::string& row, int count,
                          const std::function<ListAndPages()>& make) {
  return {row,
          [make](MemoryStage& stage) {
            stage.host.disk().AddFile("list.txt", make().bytes);
          },
          0, "Words Counts = " + Number(count) + "\r\nDone...",
          [make] {
            ListAndPages list = make();
            return With(SiteOf(list.pages), "list.txt", list.bytes);
          }};
}

std::vector<MemoryFault> MemoryFaults() {
  const std::string long_name(200, 'n');
  const Site list_only = {{"list.txt", kTwoLines}};
  return {
      // A file that cannot be created: the rest of the site is whole.
      CannotCreate("QuestionPageCannotBeCreated", "word-002q.html"),
      CannotCreate("AnswerPageCannotBeCreated", "word-002a.html"),
      CannotCreate("IndexPageCannotBeCreated", "index.html"),
      CannotCreate("StyleSheetCannotBeCreated", "english.css"),

      // A list that cannot be opened.
      {"ListIsMissing", TypedAs("missing.txt\n"), 1,
       kNoList + "missing.txt\r\n", list_only},
      {"ListIsADirectory",
       [](MemoryStage& stage) {
         stage.host.disk().AddFolder("folder");
         stage.host.standard_input = "folder\n";
       },
       1, kNoList + "folder\r\n", {}},

      // No name on the console.
      {"StandardInputIsEmpty", TypedAs(""), 1, kNoList + "\r\n", list_only},
      {"StandardInputHoldsOnlyBlanksAndLineEnds", TypedAs(" \r\n\t\n\v\f \n"),
       1, kNoList + "\r\n", list_only},

      // Names of any length, and paths.
      {"NameOf200Bytes",
       [long_name](MemoryStage& stage) {
         stage.host.disk().AddFile(long_name, kTwoLines);
         stage.host.standard_input = long_name + "\n";
       },
       0, "Words Counts = 002\r\nDone...",
       With(TwoLineSite(), long_name, kTwoLines)},
      {"NameWithAPathIntoASubfolder",
       [](MemoryStage& stage) {
         stage.host.disk().AddFolder("sub");
         stage.host.disk().AddFile("sub/list.txt", kTwoLines);
         stage.host.standard_input = "sub/list.txt\n";
       },
       0, "Words Counts = 002\r\nDone...", TwoLineSite()},

      // A name is read up to its first NUL, as the system reads a path: the
      // file opened and the name shown are the same bytes.
      {"NameEndsAtANul", TypedAs(std::string("list.txt\0xyz\n", 13)), 0,
       "Words Counts = 002\r\nDone...",
       With(TwoLineSite(), "list.txt", kTwoLines)},
      {"NameBeforeANulIsMissing", TypedAs(std::string("nolist\0list.txt\n", 16)),
       1, kNoList + "nolist\r\n", list_only},
      {"NameStartsWithANul", TypedAs(std::string("\0list.txt\n", 10)), 1,
       kNoList + "\r\n", list_only},

      // Sizes far past one read block: no line is dropped.
      NoLineDropped("LongLineWithNoLineEnd", 785,
                    [] { return LongLine(200'000); }),
      NoLineDropped("LongListKeepsEveryLine", 5'000,
                    [] { return ManyLines(5'000); }),
  };
}

// Each run starts in a folder of its own with the bystander in it, and
// with "list.txt" typed unless the row types something else.
MemoryStage& Arranged(MemoryStage& stage, const MemoryArrangement& arrange) {
  stage.host.standard_input = "list.txt\n";
  arrange(stage);
  stage.host.disk().AddFile(kBystander, kBystanderBytes);
  return stage;
}

class MemoryFaultTest : public testing::TestWithParam<MemoryFault> {};

TEST_P(MemoryFaultTest, NothingCrashesAndNothingIsLost) {
  const MemoryFault& fault = GetParam();
  MemoryStage stage;
  Arranged(stage, fault.arrange);

  const InProcessRun run = tangocho_test::RunInProcess(stage.host, {});

  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_status, fault.status);
  EXPECT_EQ(run.out, expected::BannerAndPrompt() + fault.console);
  ExpectSite(stage.host.disk().FilesIn(""),
             With(fault.files(), kBystander, kBystanderBytes));
}

INSTANTIATE_TEST_SUITE_P(Table, MemoryFaultTest,
                         testing::ValuesIn(MemoryFaults()),
                         [](const testing::TestParamInfo<MemoryFault>& row) {
                           return row.param.name;
                         });

// Faults of the command line's that run in process.
struct MemoryCommandFault {
  std::string name;
  MemoryArrangement arrange;
  int status;
  std::string out;
  std::string err;
  ExpectedFiles files;  // every regular file of the output folder
  bool folder_left = true;  // whether the output folder is there at all
};

void PrintTo(const MemoryCommandFault& fault, std::ostream* out) {
  *out << fault.name;
}

std::vector<MemoryCommandFault> MemoryCommandFaults() {
  return {
      // A run that cannot start leaves no folder behind.
      {"MissingListMakesNoFolder",
       [](MemoryStage& stage) { stage.args = {"-o", "new/site", "x.txt"}; },
       1, "", "tangocho: cannot open 'x.txt': No such file or directory\n",
       {}, /*folder_left=*/false},
      // A name is shown, not obeyed: ESC [2J would clear the terminal.
      {"ControlCharactersOfANameAreShownEscaped",
       [](MemoryStage& stage) {
         stage.host.disk().AddFile("l\x1B[2J.txt", "1/a/b/c\n\n");
         stage.args = {"--pages=classic", "-o", "site", "l\x1B[2J.txt"};
       },
       0, "2 entries, 6 files in 'site', 0 unchanged, 1 warning\n",
       "l\\033[2J.txt:2: warning: no entry number (a blank line): written as "
       "entry 000\n",
       [] {
         return SiteOf({{"001", "a", "b", "c\n", "000"},
                        {"000", {}, {}, {}, std::nullopt}});
       }},
  };
}

class MemoryCommandFaultTest
    : public testing::TestWithParam<MemoryCommandFault> {};

TEST_P(MemoryCommandFaultTest, NothingCrashesAndNothingIsLost) {
  const MemoryCommandFault& fault = GetParam();
  MemoryStage stage;
  stage.args = {"--pages=classic", "-o", "site", "list.txt"};
  Arranged(stage, fault.arrange);

  const InProcessRun run = tangocho_test::RunInProcess(stage.host, stage.args);

  EXPECT_EQ(run.exit_status, fault.status);
  EXPECT_EQ(run.out, fault.out);
  EXPECT_EQ(run.err, fault.err);
  tangocho_test::MemoryDisk& disk = stage.host.disk();
  if (fault.folder_left) {
    ExpectSite(disk.FilesIn("site"), fault.files());
  } else {
    EXPECT_EQ(disk.NamesIn(""), std::vector<std::string>{kBystander});
  }
  EXPECT_EQ(disk.Find(kBystander)->bytes, kBystanderBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemoryCommandFaultTest, testing::ValuesIn(MemoryCommandFaults()),
    [](const testing::TestParamInfo<MemoryCommandFault>& row) {
      return row.param.name;
    });

std::vector<Fault> Faults() {
  const std::string long_answer(200, 'b');
  const std::string long_answer_list =
      "1/one/a/n\n2/two/" + long_answer + "/v\n";
  const std::string mid_list_long_answer =
      "1/one/a/n\n2/two/" + long_answer + "/v\n3/three/c/w\n";
  std::string thirty_lines;
  std::vector<Pages> thirty;
  for (int n = 1; n <= 30; ++n) {
    thirty_lines += std::to_string(n) + "/w\n";
    thirty.push_back({Number(n), "w\n", std::nullopt, std::nullopt, {}});
  }
  const Site list_only = {{"list.txt", kTwoLines}};

  return {
      // A file whose writing fails, at once or part way through.
      PageIsASymbolicLink("QuestionPageIsASymbolicLink", "word-001q.html"),
      PageIsASymbolicLink("IndexIsASymbolicLink", "index.html"),
      WriteFailsAtOnce("QuestionPageOnAFullDevice", "word-001q.html"),
      WriteFailsAtOnce("AnswerPageOnAFullDevice", "word-002a.html"),
      WriteFailsAtOnce("IndexPageOnAFullDevice", "index.html"),
      WriteFailsAtOnce("StyleSheetOnAFullDevice", "english.css"),
      WriteFailsPartWay(
          "AnswerPageCutShortByAFileSizeLimit", long_answer_list,
          SiteOf({{"001", "one", "a", "n\n", "002"},
                  {"002", "two", long_answer, "v\n", std::nullopt}}),
          "word-002a.html", "002"),
      WriteFailsPartWay("IndexPageCutShortByAFileSizeLimit", thirty_lines,
                        SiteOf(Chain(thirty)), "index.html", "030"),
      EveryWriteFailsPartWay(),
      // Past the limit a write fails as on a full disk, and the run goes on
      // to the next page, the index and the style sheet.
      WriteFailsPartWay(
          "DefaultSigxfszCutsOnePageAndTheRunGoesOn", mid_list_long_answer,
          SiteOf(Chain({{"001", "one", "a", "n\n", {}},
                        {"002", "two", long_answer, "v\n", {}},
                        {"003", "three", "c", "w\n", {}}})),
          "word-002a.html", "003"),

      // A list that can be read only once (a named pipe, as a terminal or
      // /dev/fd/N) is copied once and both passes read the copy.
      {"ListIsANamedPipe", Piped({{kTwoLines, {}}}), 0,
       "Words Counts = 002\r\nDone...", TwoLineSite()},

      // A read that fails part way through the list, as on a failing disk:
      // the list is not readable. In the number pass nothing is written; in
      // the page pass the pages written so far stay, and neither the count
      // nor the index and style sheet follow. The line that the failed
      // read cut short gets no page.
      {"ReadErrorInTheCheckPass", ReadFails(2), 1, kNoList + "list.txt\r\n",
       [] { return Site{{"list.txt", WholeBlocks(kBlocksRead).bytes}}; }},
      {"ReadErrorInThePagePass", ReadFails(kReadsPerPass + 2), 1,
       kNoList + "list.txt\r\n",
       [] {
         return With(PagesOfTheFirstBlock(), "list.txt",
                     WholeBlocks(kBlocksRead).bytes);
       }},

      // The reader of the console leaves after 10 bytes of the banner, and
      // hundreds of messages follow: the site is finished all the same.
      {"ConsoleReaderLeavesEarlyWithDefaultSigpipe",
       [](Stage& stage) {
         std::string list;
         for (int n = 1; n <= 300; ++n) {
           list += std::to_string(n) + "/w\n";
           fs::create_directory(stage.cwd() / ("word-" + Number(n) + "q.html"));
         }
         WriteFileBytes(stage.cwd() / "list.txt", list);
         stage.options.output_read_limit = 10;
         stage.options.input_after_reader_left = true;
       },
       0,
       [] {
         std::string console;
         for (int n = 1; n <= 300; ++n) {
           console += "Cannot Create word-" + Number(n) + "q.html\r\n";
         }
         return console + "Words Counts = 300\r\nDone...";
       }(),
       [] {
         std::vector<Pages> pages;
         std::string list;
         for (int n = 1; n <= 300; ++n) {
           list += std::to_string(n) + "/w\n";
           pages.push_back({Number(n), "w\n", {}, {}, {}});
         }
         Site site = SiteOf(Chain(pages));
         std::erase_if(site, [](const auto& file) {
           return file.first.ends_with("q.html");
         });
         return With(site, "list.txt", list);
       }},

      // No name on the console, which is closed.
      {"StandardInputIsClosed",
       [](Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         stage.options.input = std::nullopt;
       },
       1, kNoList + "\r\n", list_only},

      // A path out of the folder, which the system resolves.
      {"NameWithAPathOutOfTheFolder",
       [](Stage& stage) {
         fs::create_directory(stage.dir / "lists");
         WriteFileBytes(stage.dir / "lists" / "two.txt", kTwoLines);
         stage.options.cwd = stage.dir / "site";
         fs::create_directory(stage.options.cwd);
         stage.options.input = "../lists/two.txt\n";
       },
       0, "Words Counts = 002\r\nDone...", TwoLineSite()},

      // Memory that runs out ends the run as a list that cannot be read.
      {"OutOfMemoryInAHugeCell",
       [](Stage& stage) {
         WithAHugeCell(stage);
         stage.options.input = kHugeCellName + "\n";
       },
       1, kNoList + kHugeCellName + "\r\n",
       [] { return Site{{kHugeCellName, HugeCellList()}}; }},
  };
}

class FaultTest : public testing::TestWithParam<Fault> {};

TEST_P(FaultTest, NothingCrashesAndNothingIsLost) {
  const Fault& fault = GetParam();
  TempDir dir;
  Stage stage{dir, {}, nullptr, std::nullopt};
  stage.options.cwd = dir.path();
  stage.options.input = "list.txt\n";
  fault.arrange(stage);
  WriteFileBytes(stage.cwd() / kBystander, kBystanderBytes);
  if (stage.skip) GTEST_SKIP() << *stage.skip;
  if (stage.options.address_space_limit && kSanitized) {
    GTEST_SKIP() << "the sanitizers need more address space than the limit";
  }
  if (stage.pipe) {
    stage.options.on_start = [&stage](pid_t pid) { stage.pipe->Serve(pid); };
  }
  if (!stage.options.wrapper.empty()) {
    if (auto why = WrapperCannotRun(stage.options)) GTEST_SKIP() << *why;
  }

  RunResult run = RunTangocho(stage.options);
  stage.pipe.reset();

  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exit_status, fault.status);
  // What the console's reader took before it left, if it did.
  EXPECT_EQ(run.out, (expected::BannerAndPrompt() + fault.console)
                         .substr(0, stage.options.output_read_limit.value_or(
                                        std::string::npos)));
  ExpectSite(stage.cwd(), With(fault.files(), kBystander, kBystanderBytes));
}

INSTANTIATE_TEST_SUITE_P(Table, FaultTest, testing::ValuesIn(Faults()),
                         [](const testing::TestParamInfo<Fault>& row) {
                           return row.param.name;
                         });


// Faults met by the command line, which says what went wrong on standard
// error and keeps standard output for its summary.
struct CommandFault {
  std::string name;
  std::function<void(Stage&)> arrange;
  int status;
  std::string out;
  std::string err;
  ExpectedFiles files;  // every regular file of the output folder
  bool folder_left = true;  // whether the output folder is there at all
  // Instead of `files`: these files of the folder, whatever the others are.
  std::optional<Site> only = std::nullopt;
};

void PrintTo(const CommandFault& fault, std::ostream* out) {
  *out << fault.name;
}

std::vector<CommandFault> CommandFaults() {
  const std::string cannot_read =
      "tangocho: cannot read 'list.txt': Input/output error\n";
  return {
      {"ReadErrorInTheCheckPass", ReadFails(2), 1, "", cannot_read, {}},
      {"ReadErrorInThePagePass", ReadFails(kReadsPerPass + 2), 1, "",
       cannot_read, PagesOfTheFirstBlock},
      // All the command line writes to standard output is its summary,
      // at the very end: a reader gone by then leaves the site whole, but
      // the summary is lost, which is a failure.
      {"SummaryForAReaderThatHasLeft",
       [](Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         stage.options.output_read_limit = 0;
       },
       1, "", "tangocho: write error: Broken pipe\n", TwoLineSite()},
      {"SummaryToAFullDisk",
       [](Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         stage.options.output_file = "/dev/full";
       },
       1, "", "tangocho: write error: No space left on device\n",
       TwoLineSite()},
      {"SummaryWithStandardOutputClosed",
       [](Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         stage.options.output_closed = true;
       },
       1, "", "tangocho: write error: Bad file descriptor\n", TwoLineSite()},
      {"QuietWithStandardOutputClosed",
       [](Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         stage.options.args = {"--pages=classic", "-q", "-o", "site",
                               "list.txt"};
         stage.options.output_closed = true;
       },
       0, "", "", TwoLineSite()},
      {"HelpToAFullDisk",
       [](Stage& stage) {
         stage.options.args = {"--help"};
         stage.options.output_file = "/dev/full";
       },
       1, "", "tangocho: write error: No space left on device\n", {},
       /*folder_left=*/false},
      {"VersionToAFullDisk",
       [](Stage& stage) {
         stage.options.args = {"--version"};
         stage.options.output_file = "/dev/full";
       },
       1, "", "tangocho: write error: No space left on device\n", {},
       /*folder_left=*/false},
      {"CheckReportToAFullDisk",
       [](Stage& stage) {
         stage.options.args = {"--check", "-"};
         stage.options.input = kTwoLines;
         stage.options.output_file = "/dev/full";
       },
       1, "", "tangocho: write error: No space left on device\n", {},
       /*folder_left=*/false},
      // An endless device is copied only so far: the run stops before it
      // makes anything, and the temporary folder's disk is not filled.
      {"EndlessDeviceAsList",
       [](Stage& stage) { stage.options.args = {"-o", "site", "/dev/zero"}; },
       1, "",
       "tangocho: cannot read '/dev/zero': it goes on past 1 GiB, the most "
       "a list from a pipe or a device may hold\n",
       {}, /*folder_left=*/false},
      // Closed standard streams: no file the run opens takes their
      // numbers, so nothing is read from or written into the wrong file.
      {"ListFromAClosedStandardInput",
       [](Stage& stage) {
         stage.options.args = {"-o", "site", "-"};
         stage.options.input = std::nullopt;
       },
       1, "", "tangocho: cannot read '-': Bad file descriptor\n", {},
       /*folder_left=*/false},
      {"CheckOfAClosedStandardInput",
       [](Stage& stage) {
         stage.options.args = {"--check", "-"};
         stage.options.input = std::nullopt;
       },
       1, "", "tangocho: cannot read '-': Bad file descriptor\n", {},
       /*folder_left=*/false},
      // The piped list is copied to a temporary file; a message told while
      // the pages are written (the first page is a folder) must not land
      // in that copy, whose later blocks are still to be read.
      {"MessagesWithStandardErrorClosed",
       [](Stage& stage) {
         stage.options.args = {"--pages=classic", "-o", "site", "-"};
         stage.options.input = WholeBlocks(kBlocksRead).bytes;
         stage.options.error_closed = true;
         fs::create_directories(stage.cwd() / "site" / "word-001q.html");
       },
       1, "1966 entries, 3933 files in 'site', 0 unchanged\n", "",
       [] {
         return Without(SiteOf(WholeBlocks(kBlocksRead).pages),
                        "word-001q.html");
       }},
      // A page whose name is a symbolic link is not written through it,
      // in either page set: the link could lead out of the folder.
      {"PageIsASymbolicLink",
       [](const Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         fs::create_directory(stage.cwd() / "site");
         LinkOutOfTheFolder(stage, "site/word-002a.html");
       },
       1, "2 entries, 5 files in 'site', 0 unchanged\n",
       "tangocho: cannot create 'site/word-002a.html': it is a symbolic "
       "link\n",
       [] { return With(TwoLineSite(), "word-002a.html", kPrecious); }},
      {"ModernPageIsASymbolicLink",
       [](Stage& stage) {
         WriteFileBytes(stage.cwd() / "list.txt", kTwoLines);
         fs::create_directory(stage.cwd() / "site");
         LinkOutOfTheFolder(stage, "site/word-002.html");
         stage.options.args = {"--pages=modern", "-q", "-o", "site",
                               "list.txt"};
       },
       1, "",
       "tangocho: cannot create 'site/word-002.html': it is a symbolic "
       "link\n",
       {}, /*folder_left=*/true, Site{{"word-002.html", kPrecious}}},
      // The list is a named pipe in the folder, named like the index: the
      // copy it was read into still keeps the index off it, where opening
      // the pipe to write would wait for a reader forever.
      {"ListIsANamedPipeNamedLikeTheIndex",
       [](Stage& stage) {
         fs::create_directory(stage.cwd() / "site");
         stage.pipe = std::make_unique<ListPipe>(
             stage.cwd() / "site" / "index.html",
             std::vector<PipeOpening>{{kTwoLines, nullptr}});
         stage.options.args = {"--pages=classic", "-o", "site",
                               "site/index.html"};
       },
       1, "2 entries, 5 files in 'site', 0 unchanged\n",
       "tangocho: cannot create 'site/index.html': it is the word list\n",
       [] { return Without(TwoLineSite(), "index.html"); }},
      // A list from a named pipe is copied once, and both passes read the
      // copy: another list put in the pipe's place while it is read is
      // never read, and no change is told.
      {"ListFromANamedPipeIsReadOnce",
       [](Stage& stage) {
         const fs::path list = stage.cwd() / "list.txt";
         stage.pipe = std::make_unique<ListPipe>(
             list, std::vector<PipeOpening>{{kTwoLines, [list] {
                                               fs::remove(list);
                                               WriteFileBytes(list,
                                                              "9/nine/z/q\n");
                                             }}});
       },
       0, "2 entries, 6 files in 'site', 0 unchanged\n", "", TwoLineSite()},
      // Memory that runs out is told with the row it was reading.
      {"OutOfMemoryInAHugeCell",
       [](Stage& stage) {
         WithAHugeCell(stage);
         stage.options.args = {"-o", "site", kHugeCellName};
       },
       1, "", "tangocho: out of memory reading 'huge.csv' at row 2\n", {}},
  };
}

class CommandFaultTest : public testing::TestWithParam<CommandFault> {};

TEST_P(CommandFaultTest, NothingCrashesAndNothingIsLost) {
  const CommandFault& fault = GetParam();
  TempDir dir;
  Stage stage{dir, {}, nullptr, std::nullopt};
  stage.options.cwd = dir.path();
  stage.options.args = {"--pages=classic", "-o", "site", "list.txt"};
  fault.arrange(stage);
  WriteFileBytes(stage.cwd() / kBystander, kBystanderBytes);
  if (stage.skip) GTEST_SKIP() << *stage.skip;
  if (stage.options.address_space_limit && kSanitized) {
    GTEST_SKIP() << "the sanitizers need more address space than the limit";
  }
  if (!stage.options.wrapper.empty()) {
    if (auto why = WrapperCannotRun(stage.options)) GTEST_SKIP() << *why;
  }
  if (stage.pipe) {
    stage.options.on_start = [&stage](pid_t pid) { stage.pipe->Serve(pid); };
  }

  RunResult run = RunTangocho(stage.options);
  stage.pipe.reset();

  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, fault.status);
  EXPECT_EQ(run.out, fault.out);
  EXPECT_EQ(run.err, fault.err);
  if (fault.only) {
    const Site site = tangocho_test::ReadSite(stage.cwd() / "site");
    for (const auto& [name, bytes] : *fault.only) {
      EXPECT_EQ(site.count(name) ? site.at(name) : "(missing)", bytes) << name;
    }
  } else if (fault.folder_left) {
    ExpectSite(stage.cwd() / "site", fault.files());
  } else {
    EXPECT_EQ(tangocho_test::ListDir(stage.cwd()),
              std::vector<std::string>{kBystander});
  }
  EXPECT_EQ(tangocho_test::ReadFileBytes(stage.cwd() / kBystander),
            kBystanderBytes);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandFaultTest,
                         testing::ValuesIn(CommandFaults()),
                         [](const testing::TestParamInfo<CommandFault>& row) {
                           return row.param.name;
                         });

}  // namespace
