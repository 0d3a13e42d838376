// The modern pages in the students' language, in process on a disk in
// memory: every file of English and Japanese sites byte for byte against
// pages built apart from the program (expected_modern_pages.cc spells the
// Japanese out), which language a site gets when not told, and the
// English drill_texts.js the scripts' Node tests load.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "support/expected_modern_pages.h"
#include "support/files.h"
#include "support/memory_host.h"
#include "support/site_files.h"

namespace {

using expected_modern::Entry;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::Site;

// Japanese answers, and a single entry whose answer is English.
const std::string kJapaneseAnswers = "1/apple/りんご/名詞\n2/run/走る/動詞\n";
const std::string kOneEnglishAnswer = "7/走る/to run/verb\n";

// Runs the command line with `args` over `list`, written as l.txt, into
// site/; the site's files.
Site SiteOf(const std::string& list, std::vector<std::string> args) {
  MemoryHost host;
  host.disk().AddFile("l.txt", list);
  args.insert(args.end(), {"-q", "-o", "site", "l.txt"});
  const InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return host.disk().FilesIn("site");
}

TEST(InterfaceLanguageTest, EveryFileInEitherLanguage) {
  const std::vector<Entry> two = {{"001", "apple", "りんご", "名詞"},
                                  {"002", "run", "走る", "動詞"}};
  const std::vector<Entry> one = {{"007", "走る", "to run", "verb"}};
  const struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> args;
    expected_modern::Site site;
    std::vector<Entry> entries;
  } cases[] = {
      {"JapaneseAnswersGiveJapanese", kJapaneseAnswers, {},
       {"l", "en", "ja", "ja", "ja"}, two},
      {"EnglishAskedFor", kJapaneseAnswers, {"--ui-lang=en"},
       {"l", "en", "ja", "ja", "en"}, two},
      // "1 word", and 「1語」 as any other count.
      {"OneWordInEnglish", kOneEnglishAnswer, {},
       {"l", "ja", "en", "en", "en"}, one},
      {"OneWordInJapanese", kOneEnglishAnswer, {"--ui-lang=ja"},
       {"l", "ja", "en", "en", "ja"}, one},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSite(SiteOf(c.list, c.args),
               expected_modern::SiteFiles(c.site, c.entries));
  }
}

// The scripts' Node tests load the English drill_texts.js the build
// writes of the table, and each page's texts file beside it: the very
// files an English site gets, the index's inside index.js and a word
// page's inside word.js, each first after its head.
TEST(InterfaceLanguageTest, TheNodeTestsLoadTheTextsAnEnglishSiteGets) {
  const Site site = SiteOf(kOneEnglishAnswer, {});
  const std::filesystem::path every = TANGOCHO_ENGLISH_DRILL_TEXTS;
  const std::string byte_order_mark = "\xEF\xBB\xBF";
  const std::map<std::string, std::string> joined_in = {
      {"index_texts.js", "index.js"}, {"word_texts.js", "word.js"}};
  for (const std::string name :
       {"drill_texts.js", "index_texts.js", "progress_texts.js",
        "share_texts.js", "word_texts.js", "mode_texts.js"}) {
    SCOPED_TRACE(name);
    const std::string loaded =
        tangocho_test::ReadFileBytes(every.parent_path() / name);
    ASSERT_TRUE(loaded.starts_with(byte_order_mark));
    const auto joined = joined_in.find(name);
    if (joined == joined_in.end()) {
      EXPECT_EQ(site.at(name), loaded);
      continue;
    }
    EXPECT_FALSE(site.count(name));
    const std::string& script = site.at(joined->second);
    const std::string texts = loaded.substr(byte_order_mark.size());
    const size_t after_head = script.find("\n\n") + 2;
    EXPECT_EQ(script.substr(after_head, texts.size()), texts);
  }
}

// The interface language every file of `site` is in: the <html lang> of
// each page, and the language of drill_texts.js; "mixed" where they
// differ.
std::string LanguageOf(const Site& site) {
  std::set<std::string> languages;
  for (const auto& [name, bytes] : site) {
    if (name.ends_with(".html")) {
      const std::string opening = "<html lang=\"";
      const size_t at = bytes.find(opening) + opening.size();
      languages.insert(bytes.substr(at, bytes.find('"', at) - at));
    }
  }
  const std::string& texts = site.at("drill_texts.js");
  if (texts.find("shuffle: 'Shuffle'") != std::string::npos) {
    languages.insert("en");
  }
  if (texts.find("shuffle: 'シャッフル'") != std::string::npos) {
    languages.insert("ja");
  }
  return languages.size() == 1 ? *languages.begin() : "mixed";
}

// Japanese where the answers are, named or guessed; English where they
// are not, or not known; --ui-lang over both. The dialogue too.
TEST(InterfaceLanguageTest, FollowsTheAnswersUnlessTold) {
  const std::string kKoreanAnswers = "1/apple/사과/n\n";
  const struct Case {
    std::vector<std::string> args;
    std::string list;
    std::string expected;
  } cases[] = {
      {{}, kJapaneseAnswers, "ja"},
      {{"--answer-lang=en"}, kJapaneseAnswers, "en"},
      {{"--answer-lang=ja-JP"}, kOneEnglishAnswer, "ja"},
      {{}, kOneEnglishAnswer, "en"},
      {{}, kKoreanAnswers, "en"},
      {{"--ui-lang=en"}, kJapaneseAnswers, "en"},
      {{"--ui-lang=en", "--answer-lang=ja"}, kJapaneseAnswers, "en"},
      {{"--ui-lang=ja", "--answer-lang=en"}, kJapaneseAnswers, "ja"},
      {{"--ui-lang=ja"}, kKoreanAnswers, "ja"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.list);
    EXPECT_EQ(LanguageOf(SiteOf(c.list, c.args)), c.expected);
  }

  // The dialogue's modern pages, the name typed.
  MemoryHost host;
  host.disk().AddFile("l.txt", kJapaneseAnswers);
  host.standard_input = "l.txt\n";
  EXPECT_EQ(RunInProcess(host, {"--pages=modern"}).exit_status, 0);
  EXPECT_EQ(LanguageOf(host.disk().FilesIn("")), "ja");
  EXPECT_EQ(RunInProcess(host, {"--pages=modern", "--ui-lang=en"}).exit_status,
            0);
  EXPECT_EQ(LanguageOf(host.disk().FilesIn("")), "en");
}

}  // namespace
