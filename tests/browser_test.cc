// The example site in a real browser: headless Chromium loads the pages
// the real executable wrote, as a person would open them from the disk,
// and the test reads what the browser made of them: the decoded text, the
// links followed by clicking, and the style sheet's effect.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/expected_pages.h"
#include "headless_chromium.h"
#include "support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using tangocho_test::HeadlessChromium;
using tangocho_test::Json;
using tangocho_test::ListDir;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunOptions;
using tangocho_test::TempDir;

const fs::path kChromium = "/usr/bin/chromium";
const std::string kExampleList =
    std::string(TANGOCHO_EXAMPLES_DIR) + "/words.txt";
const std::string kFooter = "ほしぞら式HTML英単語帳 version 1.00";

// One line of the example list, its texts in UTF-8.
struct Entry {
  std::string number;  // as the pages show it, "%03d"
  std::string word, answer, label;
};

// The example list read apart from the program: every line of it is
// "number/word/answer/label" and a CR LF, in Shift_JIS.
std::vector<Entry> ExampleEntries() {
  std::string list = expected::ShiftJisToUtf8(ReadFileBytes(kExampleList));
  std::vector<Entry> entries;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find("\r\n", start);
    std::string line = list.substr(start, end - start);
    start = end + 2;
    std::vector<std::string> fields;
    for (size_t from = 0, slash; from <= line.size(); from = slash + 1) {
      slash = std::min(line.find('/', from), line.size());
      fields.push_back(line.substr(from, slash - from));
    }
    char number[16];
    std::snprintf(number, sizeof number, "%03d", std::stoi(fields.at(0)));
    entries.push_back({number, fields.at(1), fields.at(2), fields.at(3)});
  }
  return entries;
}

using Links = std::vector<std::pair<std::string, std::string>>;

// What a page shows, as the browser decoded and laid it out.
struct Page {
  std::string url;
  std::string charset;
  std::vector<std::string> paragraphs;  // each <p>'s text, no last LF
  Links links;                          // each link's text and target
  std::string word_size;                // .bigword's computed font size
  std::string text_size;                // the first <p>'s computed font size
};

constexpr char kReadPage[] = R"((() => {
  const shown = (e) => e.textContent.replace(/\n$/, '');
  const word = document.querySelector('.bigword');
  return {
    url: location.href,
    charset: document.characterSet,
    paragraphs: Array.from(document.querySelectorAll('p'), shown),
    links: Array.from(document.links, (a) => [shown(a), a.href]),
    wordSize: word ? getComputedStyle(word).fontSize : '',
    textSize: getComputedStyle(document.querySelector('p')).fontSize,
  };
})())";

Page ReadPage(HeadlessChromium& browser) {
  Json facts = browser.Evaluate(kReadPage);
  Page page;
  page.url = facts["url"].str();
  page.charset = facts["charset"].str();
  for (const Json& p : facts["paragraphs"].array()) {
    page.paragraphs.push_back(p.str());
  }
  for (const Json& link : facts["links"].array()) {
    page.links.emplace_back(link.array().at(0).str(), link.array().at(1).str());
  }
  page.word_size = facts["wordSize"].str();
  page.text_size = facts["textSize"].str();
  return page;
}

// A script that clicks the link reading `text`; it fails if there is none.
std::string Click(const std::string& text) {
  return "Array.from(document.links).find((a) => a.textContent === '" + text +
         "').click()";
}

class BrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kChromium)) GTEST_SKIP() << "no " << kChromium;
    RunOptions options;
    options.cwd = site_.path();
    options.input = kExampleList + "\n";
    ASSERT_EQ(tangocho_test::RunTangocho(options).exit_status, 0);
    for (const std::string& name : ListDir(site_.path())) files_.insert(name);
    entries_ = ExampleEntries();
    ASSERT_EQ(entries_.size(), 30u);
    // The converter reads the list as it was written.
    ASSERT_EQ(entries_[0].answer, "りんご");
    browser_.emplace(kChromium, profile_.path(), profile_ / "chromium.log",
                     616);
  }

  std::string Url(const std::string& name) const {
    return "file://" + (site_ / name).string();
  }

  // Every link of `page` leads to a file the program wrote.
  void ExpectLinksNameSiteFiles(const Page& page) const {
    const std::string prefix = Url("");
    for (const auto& [text, target] : page.links) {
      bool in_site = target.rfind(prefix, 0) == 0 &&
                     files_.count(target.substr(prefix.size()));
      EXPECT_TRUE(in_site) << page.url << ": " << text << " -> " << target;
    }
  }

  void SaveScreenshot(const std::string& name) {
    fs::create_directories(TANGOCHO_SCREENSHOT_DIR);
    tangocho_test::WriteFileBytes(fs::path(TANGOCHO_SCREENSHOT_DIR) / name,
                                  browser_->Screenshot());
  }

  TempDir site_;
  TempDir profile_;
  std::set<std::string> files_;
  std::vector<Entry> entries_;
  std::optional<HeadlessChromium> browser_;
};

TEST_F(BrowserTest, IndexDecodesAsShiftJisAndListsEveryEntry) {
  browser_->Navigate(Url("index.html"));
  Page index = ReadPage(*browser_);
  EXPECT_EQ(index.charset, "Shift_JIS");
  std::vector<std::string> paragraphs = {kFooter};
  Links links;
  for (const Entry& entry : entries_) {
    paragraphs.push_back(entry.number);
    links.emplace_back(entry.number, Url("word-" + entry.number + "q.html"));
  }
  EXPECT_EQ(index.paragraphs, paragraphs);
  EXPECT_EQ(index.links, links);
  ExpectLinksNameSiteFiles(index);
  EXPECT_EQ(index.text_size, "12px");  // from the style sheet's p rule
  SaveScreenshot("index.png");
}

// From the first question page, ANSWER then NEXT visits every line's two
// pages in list order; the last answer page has NEXT without a link, and
// its TOP leads back to the index.
TEST_F(BrowserTest, AnswerAndNextWalkTheListInOrder) {
  browser_->Navigate(Url("word-" + entries_[0].number + "q.html"));
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const bool last = i + 1 == entries_.size();
    SCOPED_TRACE("entry " + entry.number);

    Page question = ReadPage(*browser_);
    ASSERT_EQ(question.url, Url("word-" + entry.number + "q.html"));
    EXPECT_EQ(question.charset, "Shift_JIS");
    EXPECT_EQ(question.paragraphs,
              (std::vector<std::string>{entry.number, entry.label, entry.word,
                                        "ANSWER", kFooter}));
    EXPECT_EQ(question.links,
              (Links{{"ANSWER", Url("word-" + entry.number + "a.html")}}));
    ExpectLinksNameSiteFiles(question);
    EXPECT_EQ(question.word_size, "48px");  // 36pt, from the style sheet
    if (i == 0) SaveScreenshot("question.png");

    browser_->NavigateBy(Click("ANSWER"));
    Page answer = ReadPage(*browser_);
    ASSERT_EQ(answer.url, Url("word-" + entry.number + "a.html"));
    EXPECT_EQ(answer.charset, "Shift_JIS");
    EXPECT_EQ(answer.paragraphs,
              (std::vector<std::string>{entry.number, entry.label, entry.word,
                                        "NEXT | TOP", kFooter, "Ans.",
                                        entry.answer, "\u3000"}));
    Links links = {{"TOP", Url("index.html")}};
    if (!last) {
      links.insert(links.begin(),
                   {"NEXT", Url("word-" + entries_[i + 1].number + "q.html")});
    }
    EXPECT_EQ(answer.links, links);
    ExpectLinksNameSiteFiles(answer);
    EXPECT_EQ(answer.word_size, "48px");
    if (i == 0) SaveScreenshot("answer.png");

    if (!last) browser_->NavigateBy(Click("NEXT"));
  }
  browser_->NavigateBy(Click("TOP"));
  Page index = ReadPage(*browser_);
  EXPECT_EQ(index.url, Url("index.html"));
  EXPECT_EQ(index.paragraphs.at(0), kFooter);
}

}  // namespace
