// The whole build of a site in memory: a list's bytes go in, the files on
// a disk in memory and what the reporter heard come out, with no process
// started and no real file touched. What needs real files (links, modes,
// FIFOs, signals) is tested through the real executable in tests/.
#include "site/site_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/expected_modern_pages.h"
#include "support/expected_pages.h"
#include "support/memory_disk.h"
#include "support/memory_word_list.h"

namespace tangocho {
namespace {

using tangocho_test::MemoryDisk;
using tangocho_test::MemoryWordList;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Files = std::map<std::string, std::string>;

// Everything the builder tells, one line each, in order.
class RecordingReporter : public SiteReporter {
 public:
  void CannotOpenList(int error) override {
    Hear("cannot open the list", error);
  }
  void CannotReadList(int error) override {
    Hear("cannot read the list", error);
  }
  void OutOfMemory(ReadingPlace place) override {
    events.push_back("out of memory at " + std::to_string(place.number));
  }
  void CannotCreate(std::string_view name, int error) override {
    Hear("cannot create " + std::string(name), error);
  }
  void IsTheWordList(std::string_view name) override {
    events.push_back("the word list: " + std::string(name));
  }
  void MayBeTheWordList(std::string_view name) override {
    events.push_back("may be the word list: " + std::string(name));
  }
  void IsASymbolicLink(std::string_view name) override {
    events.push_back("a symbolic link: " + std::string(name));
  }
  void CannotWrite(std::string_view name, int error) override {
    Hear("cannot write " + std::string(name), error);
  }
  void EntriesCounted(size_t entries) override {
    events.push_back("entries " + std::to_string(entries));
  }
  void PagesWritten(size_t done, size_t total) override {
    events.push_back("pages " + std::to_string(done) + "/" +
                     std::to_string(total));
  }
  void ListChecked(const ListWarnings& warnings) override {
    events.push_back("warnings " + std::to_string(warnings.count()));
  }

  std::vector<std::string> events;

 private:
  void Hear(const std::string& what, int error) {
    events.push_back(what + ": " + std::to_string(error));
  }
};

std::string Said(const std::string& what, int error) {
  return what + ": " + std::to_string(error);
}

const std::string kList = "1/apple/ringo/noun\n2/book/hon/noun\n";

expected::Pages Entry(const std::string& number, const std::string& word,
                      const std::string& answer) {
  return {number, word, answer, "noun\n", std::nullopt};
}

// The site of kList, written out apart from the renderers; `hon` is the
// second entry's answer.
Files SiteOfTheList(const std::string& hon = "hon") {
  return expected::SiteOf(expected::Chain(
      {Entry("001", "apple", "ringo"), Entry("002", "book", hon)}));
}

Files Without(Files files, const std::string& name) {
  files.erase(name);
  return files;
}

void PutSite(MemoryDisk& disk, const Files& files) {
  for (const auto& [name, bytes] : files) disk.AddFile(name, bytes);
}

struct Case {
  const char* name;
  std::function<void(MemoryDisk&, MemoryWordList&)> prepare;
  Files files;  // the regular files at the end, by name
  std::vector<std::string> events;
  size_t entries;
  size_t files_in_place;
  size_t unchanged;
  bool any_file_failed;
  bool list_read = true;
  bool list_changed = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void Nothing(MemoryDisk&, MemoryWordList&) {}

const std::vector<std::string> kPagesThenCount = {"pages 1/2", "pages 2/2",
                                                  "entries 2"};

std::vector<Case> Cases() {
  return {
      {"FreshSite", Nothing, SiteOfTheList(), kPagesThenCount, 2, 6, 0, false},
      {"EarlierSiteLeftAsItIs",
       [](MemoryDisk& disk, MemoryWordList&) {
         PutSite(disk, SiteOfTheList());
       },
       SiteOfTheList(), kPagesThenCount, 2, 6, 6, false},
      {"ChangedAnswerRewritten",
       [](MemoryDisk& disk, MemoryWordList&) {
         PutSite(disk, SiteOfTheList("HON"));
       },
       SiteOfTheList(), kPagesThenCount, 2, 6, 5, false},
      {"PageThatCannotBeCreated",
       [](MemoryDisk& disk, MemoryWordList&) {
         disk.AddFolder("word-002a.html");
       },
       Without(SiteOfTheList(), "word-002a.html"),
       {"pages 1/2", Said("cannot create word-002a.html", EISDIR),
        "pages 2/2", "entries 2"},
       2, 5, 0, true},
      {"IndexThatCannotBeWritten",
       [](MemoryDisk& disk, MemoryWordList&) {
         disk.AddFile("index.html").write_error = ENOSPC;
       },
       [] {
         Files files = SiteOfTheList();
         files["index.html"] = "";
         return files;
       }(),
       {"pages 1/2", "pages 2/2", "entries 2",
        Said("cannot write index.html", ENOSPC)},
       2, 5, 0, true},
      {"WordListLeftAlone",
       [](MemoryDisk& disk, MemoryWordList& list) {
         list = MemoryWordList(kList,
                               disk.AddFile("english.css", kList).identity);
       },
       [] {
         Files files = SiteOfTheList();
         files["english.css"] = kList;
         return files;
       }(),
       {"pages 1/2", "pages 2/2", "entries 2", "the word list: english.css"},
       2, 5, 0, true},
      // A list whose identity cannot be told (standard input inherited
      // from a redirect, on Windows) may be any file already there.
      {"ListOfUnknownIdentityBesideAnEarlierIndex",
       [](MemoryDisk& disk, MemoryWordList& list) {
         disk.AddFile("index.html", kList);
         list.LoseIdentity();
       },
       [] {
         Files files = SiteOfTheList();
         files["index.html"] = kList;
         return files;
       }(),
       {"pages 1/2", "pages 2/2", "entries 2",
        "may be the word list: index.html"},
       2, 5, 0, true},
      {"ListThatCannotBeOpened",
       [](MemoryDisk&, MemoryWordList& list) { list.FailOpen(0, ENOENT); },
       {}, {Said("cannot open the list", ENOENT)}, 0, 0, 0, false, false},
      // The list changes between the passes (saved while the site is
      // made): the number pass's numbers decide the NEXT links, the page
      // pass's lines the pages, and the change is told.
      {"ListGrowsBetweenThePasses",
       [](MemoryDisk&, MemoryWordList& list) {
         list = MemoryWordList("1/a\n2/b\n");
         list.ChangeBeforePass(1, "1/a\n2/b\n3/c\n4/d\n");
       },
       expected::SiteOf({{"001", "a\n", {}, {}, "002"},
                         {"002", "b\n", {}, {}, std::nullopt},
                         {"003", "c\n", {}, {}, std::nullopt},
                         {"004", "d\n", {}, {}, std::nullopt}}),
       {"pages 1/2", "pages 2/2", "pages 3/2", "pages 4/2", "entries 4"}, 4,
       10, 0, false, true, true},
      {"ListShrinksBetweenThePasses",
       [](MemoryDisk&, MemoryWordList& list) {
         list = MemoryWordList("1/a\n2/b\n3/c\n");
         list.ChangeBeforePass(1, "1/a\n");
       },
       expected::SiteOf({{"001", "a\n", {}, {}, "002"}}),
       {"pages 1/3", "entries 1"}, 1, 4, 0, false, true, true},
      {"ListFillsFromEmptyBetweenThePasses",
       [](MemoryDisk&, MemoryWordList& list) {
         list = MemoryWordList("");
         list.ChangeBeforePass(1, "5/x\n6/y\n");
       },
       expected::SiteOf({{"005", "x\n", {}, {}, std::nullopt},
                         {"006", "y\n", {}, {}, std::nullopt}}),
       {"pages 1/0", "pages 2/0", "entries 2"}, 2, 6, 0, false, true, true},
      // One byte another, the length the same: the fingerprint tells.
      {"ListChangesAByteBetweenThePasses",
       [](MemoryDisk&, MemoryWordList& list) {
         list.ChangeBeforePass(1, "1/apple/ringo/noun\n2/book/hoN/noun\n");
       },
       SiteOfTheList("hoN"), kPagesThenCount, 2, 6, 0, false, true, true},
      {"ListGoneBeforeThePagePass",
       [](MemoryDisk&, MemoryWordList& list) { list.FailOpen(1, ENOENT); },
       {}, {Said("cannot open the list", ENOENT)}, 0, 0, 0, false, false},
      {"ListTurnedIntoAFolderBeforeThePagePass",
       [](MemoryDisk&, MemoryWordList& list) { list.FailOpen(1, EISDIR); },
       {}, {Said("cannot open the list", EISDIR)}, 0, 0, 0, false, false},
      {"ListThatFailsInTheNumberPass",
       [](MemoryDisk&, MemoryWordList& list) { list.FailRead(0, 5); },
       {}, {Said("cannot read the list", EIO)}, 0, 0, 0, false, false},
      // The pages of the first entry stay; no index, no style sheet.
      {"ListThatFailsInThePagePass",
       [](MemoryDisk&, MemoryWordList& list) { list.FailRead(1, 20); },
       [] {
         Files files = SiteOfTheList();
         return Files{{"word-001q.html", files["word-001q.html"]},
                      {"word-001a.html", files["word-001a.html"]}};
       }(),
       {"pages 1/2", Said("cannot read the list", EIO)}, 0, 0, 0, false,
       false},
  };
}

class SiteBuilderTest : public ::testing::TestWithParam<Case> {};

TEST_P(SiteBuilderTest, WritesTheFilesAndTellsWhatHappened) {
  const Case& c = GetParam();
  MemoryDisk disk;
  MemoryWordList list(kList);
  c.prepare(disk, list);
  RecordingReporter reporter;

  SiteSummary summary =
      BuildSite(list, OutputFolder(disk), SiteOptions{}, BuildRun{}, reporter);

  EXPECT_EQ(disk.RegularFiles(), c.files);
  EXPECT_THAT(reporter.events, ElementsAreArray(c.events));
  EXPECT_EQ(summary.list_read, c.list_read);
  EXPECT_EQ(summary.entries, c.entries);
  EXPECT_EQ(summary.files, c.files_in_place);
  EXPECT_EQ(summary.unchanged, c.unchanged);
  EXPECT_EQ(summary.any_file_failed, c.any_file_failed);
  EXPECT_EQ(summary.list_changed, c.list_changed);
}

INSTANTIATE_TEST_SUITE_P(Table, SiteBuilderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

TEST(SiteBuilderTest, AnUnchangedSiteIsOnlyRead) {
  MemoryDisk disk;
  PutSite(disk, SiteOfTheList());
  MemoryWordList list(kList);
  RecordingReporter reporter;
  (void)BuildSite(list, OutputFolder(disk), SiteOptions{}, BuildRun{}, reporter);
  for (const std::string& call : disk.TakeCalls()) {
    EXPECT_FALSE(call.starts_with("write") || call.starts_with("cut")) << call;
  }
}

// A word page's key goes as far as the number pass's entries need; an
// entry the number pass did not see where the page pass finds it (the
// list changed between them) gets the whole key, which tells it from any.
TEST(SiteBuilderTest, AnEntryTheNumberPassDidNotSeeGetsTheWholeKey) {
  MemoryDisk disk;
  MemoryWordList list("1/apple/ringo/noun\n2/book/hon/noun\n");
  list.ChangeBeforePass(1, "1/apple/ringo/noun\n3/book/hon/noun\n");
  RecordingReporter reporter;
  SiteOptions options;
  options.pages.set = PageSetKind::kModern;
  const SiteSummary summary =
      BuildSite(list, OutputFolder(disk), options, BuildRun{}, reporter);
  EXPECT_TRUE(summary.list_changed);
  const Files files = disk.RegularFiles();
  EXPECT_THAT(files.at("word-001.html"), Not(HasSubstr(" data-key=")));
  EXPECT_THAT(files.at("word-003.html"),
              HasSubstr(" data-key=\"word label answer\" data-answer=\"hon\""));
}

TEST(SiteBuilderTest, CheckingWritesNothingAndTellsTheWarnings) {
  MemoryDisk disk;
  MemoryWordList list("1/apple/ringo/noun\n\n2/book/hon/noun\n");
  RecordingReporter reporter;
  SiteOptions options;
  BuildRun check_only;
  check_only.write_files = false;
  check_only.check_list = true;
  SiteSummary summary =
      BuildSite(list, OutputFolder(disk, "site"), options, check_only, reporter);
  EXPECT_THAT(disk.RegularFiles(), IsEmpty());
  EXPECT_THAT(disk.TakeCalls(), IsEmpty());
  EXPECT_THAT(reporter.events,
              ElementsAreArray({"pages 1/3", "pages 2/3", "pages 3/3",
                                "entries 3", "warnings 1"}));
  EXPECT_EQ(summary.warnings, 1u);
  EXPECT_EQ(list.opens(), 2);
}

// The modern pages' rows are kept aside while the pages are written: past
// 256 KiB of them, on a scratch file of the disk, or in memory where none
// can be made. Either way the index and the sheets come out whole, in
// list order.
TEST(SiteBuilderTest, ModernListingsComeOutWholeWithOrWithoutScratch) {
  std::string list;
  std::vector<expected_modern::Entry> entries;
  for (int n = 1; n <= 16000; ++n) {
    list += std::to_string(n) + "/word" + std::to_string(n) + "/answer/n\n";
    entries.push_back({expected::Number(n), "word" + std::to_string(n),
                       "answer", "n"});
  }
  const std::map<std::string, std::string> site =
      expected_modern::SiteFiles({"Word list", "en", "en", "en"}, entries);
  for (int scratch_error : {0, ENOSPC}) {
    SCOPED_TRACE(scratch_error);
    MemoryDisk disk;
    disk.scratch_error = scratch_error;
    MemoryWordList words(list);
    RecordingReporter reporter;
    SiteOptions options;
    options.pages.set = PageSetKind::kModern;
    SiteSummary summary =
        BuildSite(words, OutputFolder(disk), options, BuildRun{}, reporter);
    // 16,000 pages, the index, 32 parts of each of the three sheets,
    // style.css, 9 scripts of the drill and 4 of the sheets, two icons,
    // the manifest and offline.js.
    EXPECT_EQ(summary.files, 16115u);
    EXPECT_FALSE(summary.any_file_failed);
    EXPECT_EQ(disk.RegularFiles(), site);
    const std::vector<std::string> calls = disk.TakeCalls();
    // The rows of the index, the handout, the test sheet, the cards and
    // the entries for the sheets' script each pass 256 KiB.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "scratch"), 5);
  }
}

// The modern site of `list`, made in memory.
Files ModernSiteOf(const std::string& list, const ListFormat& format = {}) {
  MemoryDisk disk;
  MemoryWordList words(list);
  RecordingReporter reporter;
  SiteOptions options;
  options.format = format;
  options.pages.set = PageSetKind::kModern;
  SiteSummary summary =
      BuildSite(words, OutputFolder(disk), options, BuildRun{}, reporter);
  EXPECT_TRUE(summary.list_read);
  EXPECT_FALSE(summary.any_file_failed);
  return disk.RegularFiles();
}

// A UTF-8 list's text reaches the modern pages as the characters it holds,
// with a reference only where HTML needs one (a CSV cell is text).
TEST(SiteBuilderTest, ModernPagesHoldTheCharactersOfAUtf8List) {
  const struct {
    const char* cell;  // as the CSV holds it
    const char* text;  // as the pages hold it
  } kCells[] = {
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE3\x80\x9C", "\xE3\x80\x9C"},          // 〜 U+301C
      {"\xE9\xAB\x99", "\xE9\xAB\x99"},          // 髙 U+9AD9
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // 😀 U+1F600
      {"\xE3\x80\x80x", "\xE3\x80\x80x"},        // U+3000, the full-width blank
      {"\"A<B & \"\"C\"\"\"", "A&lt;B &amp; \"C\""},
  };
  std::string list;
  std::vector<expected_modern::Entry> entries;
  int n = 0;
  for (const auto& c : kCells) {
    const std::string number = std::to_string(++n);
    list += number + "," + c.cell + "," + c.cell + "," + c.cell + "\r\n";
    entries.push_back({expected::Number(n), c.text, c.text, c.text});
  }
  EXPECT_EQ(ModernSiteOf(list, {.syntax = ListSyntax::kCsv}),
            expected_modern::SiteFiles({"Word list", "en", "en", "en"},
                                       entries));
}

// `text` in UTF-16, with its byte order mark.
std::string Utf16(std::u16string_view text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// A list's modern pages are the same whatever encoding the list is in,
// where Shift_JIS can hold its text: a line cut between the two bytes of
// a character in Shift_JIS is cut before that character in every one.
TEST(SiteBuilderTest, ModernPagesAreTheSameInEveryEncoding) {
  const std::string a251(251, 'a');
  const std::string shift_jis =
      "1/\x82\xE8\x82\xF1\x82\xB2/apple/\x96\xBC\x8E\x8C\r\n"
      "2/\xEE\xE0\x82\xA2/high/\x8C\x60\x97\x65\x8E\x8C\r\n"
      "3/\xB1\xB2\xB3/kana/x\r\n"
      "4/" + a251 + "/\x8E\x9A/label\r\n";
  const std::u16string text =
      u"1/りんご/apple/名詞\r\n"
      u"2/髙い/high/形容詞\r\n"
      u"3/ｱｲｳ/kana/x\r\n"
      u"4/" + std::u16string(251, u'a') + u"/字/label\r\n";
  const std::string utf8 =
      "1/りんご/apple/名詞\r\n"
      "2/髙い/high/形容詞\r\n"
      "3/ｱｲｳ/kana/x\r\n"
      "4/" + a251 + "/字/label\r\n";
  const Files site = expected_modern::SiteFiles(
      {"Word list", "en", "en", "ja"},
      {{"001", "りんご", "apple", "名詞"},
       {"002", "髙い", "high", "形容詞"},
       {"003", "ｱｲｳ", "kana", "x"},
       {"004", a251, "", ""},
       {"000", "label", "", ""}});
  EXPECT_EQ(ModernSiteOf(shift_jis), site);
  EXPECT_EQ(ModernSiteOf(utf8), site);
  EXPECT_EQ(ModernSiteOf("\xEF\xBB\xBF" + utf8), site);
  EXPECT_EQ(ModernSiteOf(Utf16(text, false)), site);
  EXPECT_EQ(ModernSiteOf(Utf16(text, true)), site);
}

// A list that fails part way leaves no index: the rows kept so far are
// dropped with their scratch files.
TEST(SiteBuilderTest, ModernPagesOfAListThatFailsLeaveNoIndex) {
  MemoryDisk disk;
  MemoryWordList words(kList);
  words.FailRead(1, 20);
  RecordingReporter reporter;
  SiteOptions options;
  options.pages.set = PageSetKind::kModern;
  (void)BuildSite(words, OutputFolder(disk), options, BuildRun{}, reporter);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : disk.RegularFiles()) names.push_back(name);
  EXPECT_THAT(names, ElementsAreArray({"word-001.html"}));
}

}  // namespace
}  // namespace tangocho
