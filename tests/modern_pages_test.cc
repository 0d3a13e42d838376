// The modern page set: every file of a site byte for byte against pages
// built apart from the program's renderers (expected_modern_pages.cc),
// one page against a literal fixture, and the title, the languages and
// the warnings of such a site. Once through the real executable in a
// fresh folder, the rest in process on a disk in memory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

#include "support/expected_modern_pages.h"
#include "support/expected_pages.h"
#include "support/memory_host.h"
#include "support/program_runner.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected_modern::Entry;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunInProcess;
using tangocho_test::RunOptions;
using tangocho_test::RunResult;
using tangocho_test::RunTangocho;
using tangocho_test::Site;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;
using ::testing::HasSubstr;

const std::string kExamples = TANGOCHO_EXAMPLES_DIR;

// The example list `name` on a disk in memory, as "examples/NAME".
void AddExample(MemoryHost& host, const std::string& name) {
  host.disk().AddFile("examples/" + name,
                      ReadFileBytes(fs::path(kExamples) / name));
}

// The regular files of `folder` ("" for the current folder) on the disk.
Site FilesIn(MemoryHost& host, std::string_view folder = "") {
  return host.disk().FilesIn(folder);
}

// The bytes of one file of the disk; a file that is not there fails the
// test, so that no check passes on an empty string.
std::string FileOf(MemoryHost& host, const std::string& path) {
  const tangocho_test::MemoryDisk::File* file = host.disk().Find(path);
  if (!file) ADD_FAILURE() << "no file " << path;
  return file ? file->bytes : std::string();
}

// The entries of the UTF-8 example list, read apart from the program:
// "number/word/answer/label" lines, each the page of its number.
std::vector<Entry> ExampleEntries() {
  std::ifstream in(kExamples + "/words-utf8.txt", std::ios::binary);
  std::vector<Entry> entries;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '/');) {
      fields.push_back(field);
    }
    entries.push_back({expected::Number(std::stoi(fields[0])), fields[1],
                       fields[2], fields[3]});
  }
  return entries;
}

// Its answers are Japanese, and so are its pages' own texts.
Site ExampleSite(const std::string& title) {
  return expected_modern::SiteFiles({title, "en", "ja", "ja", "ja"},
                                    ExampleEntries());
}

Site Plus(Site site, const std::string& name, const std::string& bytes) {
  site[name] = bytes;
  return site;
}

// The one run of the modern pages through the real executable, in a
// fresh folder: what the program prints and every file it writes.
TEST(ModernPagesProgramTest, TheExampleListThroughTheExecutable) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.args = {"--pages=modern", "-o", "site", kExamples + "/words.txt"};
  const RunResult run = RunTangocho(options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "30 entries, 52 files in 'site', 0 unchanged\n");
  ExpectSite(dir / "site", ExampleSite("words"));
}

TEST(ModernPagesTest, TheExampleListInEveryEncodingAndByBothDoors) {
  const std::vector<Entry> entries = ExampleEntries();
  ASSERT_EQ(entries.size(), 30u);
  MemoryHost host;
  AddExample(host, "words.txt");
  AddExample(host, "words-utf8.txt");
  InProcessRun run = RunInProcess(
      host, {"--pages=modern", "-o", "site", "examples/words.txt"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "30 entries, 52 files in 'site', 0 unchanged\n");
  ExpectSite(FilesIn(host, "site"), ExampleSite("words"));

  // The same list in UTF-8 gives the same pages, but for its name.
  run = RunInProcess(
      host, {"--pages=modern", "-o", "utf8", "examples/words-utf8.txt"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  ExpectSite(FilesIn(host, "utf8"), ExampleSite("words-utf8"));

  // The dialogue takes the page set and the title too.
  MemoryHost dialogue;
  AddExample(dialogue, "words.txt");
  dialogue.standard_input = "examples/words.txt\n";
  run = RunInProcess(dialogue, {"--pages=modern", "--title=words"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(run.out.ends_with("Words Counts = 030\r\nDone...")) << run.out;
  ExpectSite(FilesIn(dialogue), ExampleSite("words"));

  // Run again: every file is left as it is.
  run = RunInProcess(
      host, {"--pages=modern", "-o", "site", "examples/words.txt"});
  EXPECT_EQ(run.out, "30 entries, 52 files in 'site', 52 unchanged\n");
}

// The scripts a page loads, by the names in its <script src="...">.
std::vector<std::string> ScriptsOf(const std::string& page) {
  const std::string opening = "<script src=\"";
  std::vector<std::string> names;
  for (size_t at = page.find(opening); at != std::string::npos;
       at = page.find(opening, at)) {
    at += opening.size();
    names.push_back(page.substr(at, page.find('"', at) - at));
  }
  return names;
}

// How many bytes `gzip -9` makes of `bytes`, as a server that compresses
// sends them; 0 where gzip did not run. It reads them from a real file, so
// no pipe has to be written and read at once.
size_t GzipSize(const std::string& bytes) {
  TempDir dir;
  const fs::path path = dir / "file";
  WriteFileBytes(path, bytes);
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::array<char*, 4> argv = {const_cast<char*>("gzip"),
                               const_cast<char*>("-9"),
                               const_cast<char*>("-c"), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "gzip", &actions, nullptr,
                                   argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  size_t size = 0;
  std::array<char, 4096> buffer{};
  for (ssize_t got; (got = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;) {
    size += static_cast<size_t>(got);
  }
  close(pipe_ends[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? size : 0;
}

// What a phone downloads stays small: a word page of a 40-byte word and
// answer, the style sheet, and the scripts a word page and the index
// name, each page's all together, as written and as a server compresses
// them. The index, which plans the day, filters up to 100,000 rows a
// list at a time and sets the direction and mode, may take 3 KiB more
// compressed than a word page. What a page loads only when asked is not
// its own: the index's drill_progress.js on a press of Save, Load or
// Reset progress, and share.js with the QR code library where the site
// is served. A word page of a drill from the answer, typed or chosen,
// loads three scripts more, which the word page's script adds: their own
// limit holds them.
TEST(ModernPagesTest, SizesStaySmall) {
  MemoryHost host;
  host.disk().AddFile("l.txt", "1/" + std::string(40, 'w') + "/" +
                                   std::string(40, 'a') + "/noun\n2/b/c/d\n");
  const InProcessRun run = RunInProcess(
      host, {"--pages=modern", "--title=Unit 3 words", "l.txt"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const Site site = FilesIn(host);
  const std::string word_page = FileOf(host, "word-001.html");
  EXPECT_LE(word_page.size(), 3u * 1024);
  EXPECT_LE(FileOf(host, "style.css").size(), 16u * 1024);
  std::vector<std::string> mode_scripts = ScriptsOf(word_page);
  mode_scripts.insert(mode_scripts.end(),
                      {"mode_texts.js", "drill_answers.js", "drill_modes.js"});
  // The scripts of a page, and their limits in KiB.
  struct PageScripts {
    std::vector<std::string> scripts;
    size_t most_written_kib;
    size_t most_compressed_kib;
  };
  const PageScripts pages[] = {
      {ScriptsOf(word_page), 48, 16},
      {ScriptsOf(FileOf(host, "index.html")), 48, 19},
      {mode_scripts, 56, 23},
  };
  for (const PageScripts& page : pages) {
    const std::vector<std::string>& scripts = page.scripts;
    ASSERT_FALSE(scripts.empty());
    size_t written = 0;
    size_t compressed = 0;
    for (const std::string& script : scripts) {
      SCOPED_TRACE(script);
      ASSERT_TRUE(site.count(script));
      const std::string& bytes = site.at(script);
      written += bytes.size();
      const size_t gzipped = GzipSize(bytes);
      EXPECT_GT(gzipped, 0u) << "gzip -9 did not run";
      compressed += gzipped;
    }
    EXPECT_LE(written, page.most_written_kib * 1024) << scripts.back();
    EXPECT_LE(compressed, page.most_compressed_kib * 1024) << scripts.back();
  }
}

// A repeated number has one page, the later entry's, standing where that
// entry stands; tags stay mark-up on the page and go from the index, the
// title and the attributes the scripts read, where a '"' is escaped and
// any blank but ASCII's stays; what Shift_JIS cannot hold is itself. A
// word that stands on more than one page (full-width or not) is keyed by
// its label too, and where that is the same, by its answer; a word whose
// other entry lost its page to a later one of the same number is keyed by
// the word alone.
TEST(ModernPagesTest, RepeatedNumbersRepeatedWordsMarkUpAndReferences) {
  MemoryHost host;
  const std::string list =
      "3/go<br>out/行く<br>出かける/動詞\n"
      "1/apple/りんご\n"
      "5/café/コーヒー店/名詞\n"
      "1/pear/梨/名詞\n"
      "7/say \"hi\"\u3000<br>now/言う/動詞\n"
      "8/ｐｅａｒ/西洋<br>梨/名詞\n"
      "9/apple/林檎/名詞\n"
      "10/café/カフェ/外来語\n";
  host.disk().AddFile("mixed list.txt", list);
  const InProcessRun run =
      RunInProcess(host, {"--pages=modern", "mixed list.txt"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("entry 001 again"));

  const std::vector<Entry> pages = {
      {"003", "go<br>out", "行く<br>出かける", "動詞", "go out", "", "",
       "行く 出かける"},
      {"005", "café", "コーヒー店", "名詞", "", "", "word label"},
      {"001", "pear", "梨", "名詞", "", "", "word label answer"},
      {"007", "say \"hi\"\u3000<br>now", "言う", "動詞",
       "say \"hi\"\u3000 now", ""},
      {"008", "ｐｅａｒ", "西洋<br>梨", "名詞", "", "", "word label answer",
       "西洋 梨"},
      {"009", "apple", "林檎", "名詞"},
      {"010", "café", "カフェ", "外来語", "", "", "word label"},
  };
  ExpectSite(FilesIn(host),
             Plus(expected_modern::SiteFiles(
                      {"mixed list", "en", "ja", "ja", "ja"}, pages),
                  "mixed list.txt", list));

  // The first page, as a literal: no Prev, Next to the next page, in
  // Japanese as the answers are.
  EXPECT_EQ(
      FileOf(host, "word-003.html"),
      "\xEF\xBB\xBF<!doctype html>\n"
      "<html lang=\"ja\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1, viewport-fit=cover\">\n"
      "<title>003 go out \xE2\x80\x94 mixed list</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-192.png\">\n"
      "<script src=\"word.js\" defer></script>\n"
      "</head>\n"
      "<body class=\"card\" data-page=\"word\" data-title=\"mixed list\" "
      "data-number=\"003\" data-word=\"go out\" data-label=\"動詞\" "
      "data-answer=\"行く 出かける\" data-word-lang=\"en\">\n"
      "<header><a href=\"index.html\">一覧</a></header>\n"
      "<main>\n"
      "<p>003 <small lang=\"ja\">動詞</small></p>\n"
      "<h1 lang=\"en\">go<br>out</h1>\n"
      "<details>\n"
      "<summary>答え</summary>\n"
      "<div class=\"ans\" lang=\"ja\">行く<br>出かける</div>\n"
      "</details>\n"
      "</main>\n"
      "<nav>\n"
      "<a rel=\"next\" href=\"word-005.html\">次へ</a>\n"
      "</nav>\n"
      "</body>\n"
      "</html>\n");
  // A row of the index carries the same values as its page.
  const std::string index = FileOf(host, "index.html");
  EXPECT_THAT(index, HasSubstr("<li data-number=\"007\" data-word=\"say "
                               "&quot;hi&quot;\u3000 now\" data-label=\"動詞\" "
                               "data-answer=\"言う\">"));
  EXPECT_THAT(index,
              HasSubstr("<li data-number=\"008\" data-word=\"ｐｅａｒ\" "
                        "data-label=\"名詞\" data-key=\"word label answer\" "
                        "data-answer=\"西洋 梨\">"));
  EXPECT_THAT(FileOf(host, "word-010.html"),
              HasSubstr(" data-number=\"010\" data-word=\"café\" "
                        "data-label=\"外来語\" data-key=\"word label\" "
                        "data-answer=\"カフェ\" data-word-lang=\"en\">"));
}

// CSV cells are text: their '<' and '&' are escaped, on every page.
TEST(ModernPagesTest, CsvCellsAreText) {
  MemoryHost host;
  host.disk().AddFile("l.csv", "7,A<B & C,\"x, y\",n\n");
  const InProcessRun run =
      RunInProcess(host, {"--pages=modern", "-f", "csv", "l.csv"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const Entry entry = {"007", "A&lt;B &amp; C", "x, y", "n"};
  ExpectSite(FilesIn(host),
             Plus(expected_modern::SiteFiles({"l", "en", "en", "en"}, {entry}),
                  "l.csv", "7,A<B & C,\"x, y\",n\n"));
}

// A UTF-8 list's characters reach the pages as themselves, with a
// reference only where HTML needs one: a cell is text, and an attribute
// holds no '"'.
TEST(ModernPagesTest, AUtf8ListsCharactersAreThemselves) {
  MemoryHost host;
  const std::string list =
      "1,caf\xC3\xA9,\xE3\x80\x9C,\xE9\xAB\x99\r\n"
      "2,\"A<B & \"\"C\"\"\",\xE3\x80\x80x,\xF0\x9F\x98\x80\r\n";
  host.disk().AddFile("l.csv", list);
  const InProcessRun run =
      RunInProcess(host, {"--pages=modern", "--title=Chars", "l.csv"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err,
            "tangocho: read 'l.csv' as CSV: no header row; columns number, "
            "word, answer, label; entries numbered by the first column\n");
  ExpectSite(FilesIn(host),
             Plus(expected_modern::SiteFiles(
                      {"Chars", "en", "en", "ja"},
                      {{"001", "café", "〜", "髙"},
                       {"002", "A&lt;B &amp; \"C\"", "\u3000x", "😀"}}),
                  "l.csv", list));
  EXPECT_EQ(
      FileOf(host, "word-002.html"),
      "\xEF\xBB\xBF<!doctype html>\n"
      "<html lang=\"en\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, "
      "viewport-fit=cover\">\n"
      "<title>002 A&lt;B &amp; \"C\" \xE2\x80\x94 Chars</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-192.png\">\n"
      "<script src=\"word.js\" defer></script>\n"
      "</head>\n"
      "<body class=\"card\" data-page=\"word\" data-title=\"Chars\" "
      "data-number=\"002\" data-word=\"A&lt;B &amp; &quot;C&quot;\" "
      "data-label=\"\xF0\x9F\x98\x80\" data-answer=\"\u3000x\" "
      "data-word-lang=\"en\">\n"
      "<header><a href=\"index.html\">Index</a></header>\n"
      "<main>\n"
      "<p>002 <small lang=\"ja\">\xF0\x9F\x98\x80</small></p>\n"
      "<h1 lang=\"en\">A&lt;B &amp; \"C\"</h1>\n"
      "<details>\n"
      "<summary>Answer</summary>\n"
      "<div class=\"ans\" lang=\"en\">\xE3\x80\x80x</div>\n"
      "</details>\n"
      "</main>\n"
      "<nav>\n"
      "<a rel=\"prev\" href=\"word-001.html\">Prev</a>\n"
      "</nav>\n"
      "</body>\n"
      "</html>\n");
}

// The entries for the sheets' script are JavaScript strings whatever the
// fields hold: a quote and a backslash escaped, text as the index shows it
// (references stand), and a cell's control character U+FFFD, as on the
// pages.
TEST(ModernPagesTest, SheetWordsAreStringsOfAnyText) {
  MemoryHost host;
  host.disk().AddFile("l.csv",
                      "1,it's,a\\b,\x01x\n2,</script>,&amp;,\"l\"\n");
  InProcessRun run = RunInProcess(host, {"-q", "--ui-lang=en", "l.csv"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(FileOf(host, "sheet_words.js"),
            "\xEF\xBB\xBF"
            "// sheet_words.js: the entries the test sheet and the cards are "
            "made\n"
            "// of, in list order: number, word, answer and label as the index\n"
            "// shows them. tangocho writes it with the pages.\n"
            "'use strict';\n"
            "\n"
            "(globalThis.tangocho ?\?= {}).sheetWords = [\n"
            "['001','it\\'s','a\\\\b','\xEF\xBF\xBDx'],\n"
            "['002','&lt;/script&gt;','&amp;amp;','l'],\n"
            "];\n");

  // A slash list's field is mark-up and keeps its control characters: in
  // a string they are escapes, never raw.
  host.disk().AddFile("s.txt", "1/a\x01" "b/c\x1F/d\n");
  run = RunInProcess(host, {"-q", "--ui-lang=en", "-o", "s", "s.txt"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_THAT(FileOf(host, "s/sheet_words.js"),
              HasSubstr("\n['001','a\\x01b','c\\x1F','d'],\n"));
}

// Several answer columns are one answer, a line to each (the answer is
// shown with its line ends), and a C1 control is U+FFFD itself.
TEST(ModernPagesTest, AnswerColumnsAreLinesOfOneAnswer) {
  MemoryHost host;
  const std::string list = "w,r,m\nx,,m2\ny\xC2\x85,r3,m3\n";
  host.disk().AddFile("l.csv", list);
  const InProcessRun run = RunInProcess(
      host, {"--pages=modern", "--columns=word,answer,answer", "l.csv"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const std::vector<Entry> entries = {{"001", "w", "r\nm", "", "", "", "", "r m"},
                                      {"002", "x", "m2", ""},
                                      {"003", "y\uFFFD", "r3\nm3", "", "", "", "",
                                       "r3 m3"}};
  ExpectSite(FilesIn(host),
             Plus(expected_modern::SiteFiles({"l", "en", "en", std::nullopt},
                                             entries),
                  "l.csv", list));
}

// The <title> of the index and its <h1>, whatever the title comes from,
// the title the scripts read, collapsed as a browser's document.title is,
// so the site's marks keep their key, and the name of the app the site
// makes on a phone's home screen, the same in JSON.
TEST(ModernPagesTest, TheTitle) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string title;  // as written in the page
    std::string data_title = {};  // empty: the same as `title`
    std::string app_name = {};    // in JSON; empty: `data_title`
  };
  const Case kCases[] = {
      {"FromTheListsName", {"lists/Unit 4.txt"}, "Unit 4"},
      {"FromStandardInput", {"-"}, "Word list"},
      {"Given", {"--title=Unit 3 & <b>\"\\", "lists/Unit 4.txt"},
       "Unit 3 &amp; &lt;b&gt;&quot;\\", "", "Unit 3 & <b>\\\"\\\\"},
      {"GivenInUtf8", {"--title=第3課", "lists/Unit 4.txt"}, "第3課"},
      // Bytes that are not UTF-8 are read as Shift_JIS.
      {"GivenInShiftJis",
       {"--title=\x91\xE6\x33\x89\xDB", "lists/Unit 4.txt"},
       "第3課"},
      {"WithRunsOfBlanks", {"--title= Unit\t 3\u3000 ", "lists/Unit 4.txt"},
       " Unit\t 3\u3000 ", "Unit 3\u3000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryHost host;
    const std::string list = "1/apple/りんご/名詞\n";
    host.disk().AddFile("lists/Unit 4.txt", list);
    host.standard_input = list;
    std::vector<std::string> args = {"--pages=modern", "-o", "site"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const InProcessRun run = RunInProcess(host, args);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const std::string index = FileOf(host, "site/index.html");
    EXPECT_THAT(index, HasSubstr("<title>" + c.title + "</title>"));
    EXPECT_THAT(index, HasSubstr("<h1>" + c.title + "</h1>"));
    const std::string page = FileOf(host, "site/word-001.html");
    EXPECT_THAT(page, HasSubstr("<title>001 apple \xE2\x80\x94 " + c.title +
                                "</title>"));
    const std::string plain = c.data_title.empty() ? c.title : c.data_title;
    const std::string data_title = " data-title=\"" + plain + "\"";
    EXPECT_THAT(index, HasSubstr(data_title));
    EXPECT_THAT(page, HasSubstr(data_title));
    EXPECT_THAT(FileOf(host, "site/manifest.webmanifest"),
                HasSubstr("{\n  \"name\": \"" +
                          (c.app_name.empty() ? plain : c.app_name) + "\",\n"));
  }
}

// The lang of the word (h1), the answer and the label of a page.
struct Languages {
  std::string word, answer, label;
  bool operator==(const Languages&) const = default;
};

void PrintTo(const Languages& l, std::ostream* out) {
  *out << "word '" << l.word << "' answer '" << l.answer << "' label '"
       << l.label << "'";
}

// The value of the lang attribute right after `tag` in `page`, or "".
std::string LangAfter(const std::string& page, const std::string& tag) {
  const size_t at = page.find(tag);
  if (at == std::string::npos) return "?";
  const std::string attribute = " lang=\"";
  if (page.compare(at + tag.size(), attribute.size(), attribute) != 0) return "";
  const size_t start = at + tag.size() + attribute.size();
  return page.substr(start, page.find('"', start) - start);
}

TEST(ModernPagesTest, LanguagesNamedOrGuessed) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string list;
    Languages languages;
  };
  const Case kCases[] = {
      {"EnglishWordsJapaneseAnswers", {}, "1/apple/りんご/名詞\n2/book/本/名詞\n",
       {"en", "ja", "ja"}},
      {"Named", {"--word-lang=ja", "--answer-lang=pt-BR"},
       "1/apple/りんご/名詞\n", {"ja", "pt-BR", "ja"}},
      {"JapaneseWordsEnglishAnswers", {}, "1/走る/to run/verb\n",
       {"ja", "en", "en"}},
      // Korean is neither: the words carry no language of their own.
      {"NeitherHoldsMoreThanHalf", {}, "1/사과/apple/n\n2/책/book/n\n",
       {"", "en", "en"}},
      // Half Latin and half kana is not more than half of either.
      {"AnEvenSplitIsNoGuess", {}, "1/ab/x/\n2/あい/y/\n", {"", "en", ""}},
      // A reference counts as its character: &#233; is a Latin letter.
      {"ReferencesCountAsTheirCharacters", {}, "1/&#233;&#233;あ/x/\n",
       {"en", "en", ""}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryHost host;
    host.disk().AddFile("l.txt", c.list);
    std::vector<std::string> args = {"--pages=modern"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("l.txt");
    const InProcessRun run = RunInProcess(host, args);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const std::string page = FileOf(host, "word-001.html");
    EXPECT_EQ((Languages{LangAfter(page, "<h1"),
                         LangAfter(page, "<div class=\"ans\""),
                         LangAfter(page, "<small")}),
              c.languages);
  }
}

TEST(ModernPagesTest, WarningsFitThePages) {
  MemoryHost host;
  // 1, 5, 2, 5: with the classic pages entry 002 is reached from the
  // index only; the modern pages' Prev and Next reach every page.
  host.disk().AddFile("l.txt", "1/a/b/c\n5/d/e/f\n2/g/h/i\n5/j/k/l\n3/m\n");
  InProcessRun run = RunInProcess(host, {"--check", "--pages=modern", "l.txt"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err,
            "l.txt:4: warning: entry 005 again: its pages replace those of "
            "line 2\n"
            "l.txt:5: warning: 1 line has fewer than four fields, left empty "
            "on the pages: line 5\n");
  run = RunInProcess(host, {"--check", "--pages=classic", "l.txt"});
  EXPECT_THAT(run.err, HasSubstr("shown as \"(null)\""));
  EXPECT_THAT(run.err, HasSubstr("entry 002 is never reached by NEXT"));
}

// --title on the classic pages changes the index's <title> and nothing
// else, in the pages' Shift_JIS, with references for what it cannot hold.
TEST(ModernPagesTest, ClassicTitleChangesTheIndexTitleOnly) {
  MemoryHost host;
  const std::string list = "1/one/a/n\n2/two/b/v\n";
  host.disk().AddFile("l.txt", list);
  const InProcessRun run = RunInProcess(
      host, {"--pages=classic", "--title=Unit 3 & ノート café", "l.txt"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  Site site = expected::SiteOf({{"001", "one", "a", "n\n", "002"},
                                {"002", "two", "b", "v\n", std::nullopt}});
  std::string& index = site["index.html"];
  const std::string before = "<title>Question List</title>";
  index.replace(index.find(before), before.size(),
                "<title>Unit 3 &amp; \x83\x6D\x81\x5B\x83\x67 caf&#233;"
                "</title>");
  site["l.txt"] = list;
  ExpectSite(FilesIn(host), site);
}

}  // namespace
