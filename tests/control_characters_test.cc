// Control characters in a CSV or TSV cell and in --title never reach a
// page as they stand: the modern pages show U+FFFD, the classic ones its
// reference, in a word page's title and heading alike, each told as a
// warning. Through the command line in process, both page sets, the
// pieces of the pages compared with literal bytes.

#include <gtest/gtest.h>

#include "support/memory_host.h"

namespace {

using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::RunInProcess;

// What stands in place of a control on each page set.
const std::string kFffd = "\uFFFD";
const std::string kRef = "&#65533;";

struct Case {
  std::string name;
  std::string list;  // l.csv
  std::vector<std::string> options;
  // The modern pages: entry 001's page and the index.
  std::string word_title;  // <title>...</title>
  std::string word_h1;     // <h1 ...>...</h1>
  std::string answer;      // <div class="ans" ...>...</div>
  std::string index_h1;
  // The classic pages: entry 001's answer page and the index.
  std::string classic_word;    // <p class="bigword">...</p>
  std::string classic_answer;  // <p>...</p> after "Ans."
  std::string classic_title;   // the index's <title>...</title>
  std::string err;             // the same from either run
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// `page` from the first `start` after `after` up to the first `end` after
// it, both included; "(none)" where either is missing.
std::string Piece(const std::string& page, const std::string& start,
                  const std::string& end, const std::string& after = "") {
  const size_t from = page.find(start, page.find(after));
  const size_t to = page.find(end, from + start.size());
  if (from == std::string::npos || to == std::string::npos) return "(none)";
  return page.substr(from, to + end.size() - from);
}

std::string Warning(const std::string& line, const std::string& code) {
  return "l.csv:" + line + ": warning: a control character (U+" + code +
         "), shown as U+FFFD\n";
}

const std::string kWordH1 = "<h1 lang=\"en\">";
const std::string kAnswer = "<div class=\"ans\" lang=\"en\">";

std::vector<Case> Cases() {
  return {
      // Long enough not to look like UTF-16 for its NUL.
      {"NulInAWord", std::string("1,a\0b,answer\n", 13), {},
       "<title>001 a" + kFffd + "b \u2014 l</title>",
       kWordH1 + "a" + kFffd + "b</h1>", kAnswer + "answer</div>",
       "<h1>l</h1>", "<p class=\"bigword\">a" + kRef + "b</p>",
       "<p>answer</p>", "<title>Question List</title>", Warning("1", "0000")},
      {"StartOfHeadingInAnAnswer", "1,a,x\x01y\n", {},
       "<title>001 a \u2014 l</title>", kWordH1 + "a</h1>",
       kAnswer + "x" + kFffd + "y</div>", "<h1>l</h1>",
       "<p class=\"bigword\">a</p>", "<p>x" + kRef + "y</p>",
       "<title>Question List</title>", Warning("1", "0001")},
      // After a double-byte character of a Shift_JIS list: ESC is never
      // its second byte.
      {"EscapeAfterAShiftJisCharacter", "1,\x82\xA0\x1B[2J,x\n", {},
       "<title>001 \u3042" + kFffd + "[2J \u2014 l</title>",
       kWordH1 + "\u3042" + kFffd + "[2J</h1>", kAnswer + "x</div>", "<h1>l</h1>",
       "<p class=\"bigword\">\x82\xA0" + kRef + "[2J</p>", "<p>x</p>",
       "<title>Question List</title>", Warning("1", "001B")},
      {"DeleteInAUtf8List", "1,\xC3\xA9\x7F,x\n", {},
       "<title>001 \u00E9" + kFffd + " \u2014 l</title>",
       kWordH1 + "\u00E9" + kFffd + "</h1>", kAnswer + "x</div>", "<h1>l</h1>",
       "<p class=\"bigword\">&#233;" + kRef + "</p>", "<p>x</p>",
       "<title>Question List</title>", Warning("1", "007F")},
      // A quoted cell's line break stays, and the warning names the line
      // the control stands on; a tab stays too.
      {"ControlOnTheSecondLineOfAQuotedCell", "1,\"a\tb\",\"x\ny\x02\"\n", {},
       "<title>001 a b \u2014 l</title>", kWordH1 + "a\tb</h1>",
       kAnswer + "x\ny" + kFffd + "</div>", "<h1>l</h1>",
       "<p class=\"bigword\">a\tb</p>", "<p>x\r\ny" + kRef + "</p>",
       "<title>Question List</title>", Warning("2", "0002")},
      // A cell the pages leave out is not told.
      {"ControlInALeftOutColumn", "1,a,x,\x01\n",
       {"--columns=number,word,answer,-"}, "<title>001 a \u2014 l</title>",
       kWordH1 + "a</h1>", kAnswer + "x</div>", "<h1>l</h1>",
       "<p class=\"bigword\">a</p>", "<p>x</p>",
       "<title>Question List</title>", ""},
      {"ControlInTheTitle", "1,a,x\n", {"--title=T\x1B[2J"},
       "<title>001 a \u2014 T" + kFffd + "[2J</title>", kWordH1 + "a</h1>",
       kAnswer + "x</div>", "<h1>T" + kFffd + "[2J</h1>",
       "<p class=\"bigword\">a</p>", "<p>x</p>", "<title>T" + kRef + "[2J</title>",
       "tangocho: warning: --title holds a control character (U+001B), "
       "shown as U+FFFD\n"},
  };
}

class ControlCharactersTest : public testing::TestWithParam<Case> {};

InProcessRun RunOver(const Case& c, MemoryHost& host,
                     std::vector<std::string> args) {
  host.disk().AddFile("l.csv", c.list);
  args.insert(args.begin(), c.options.begin(), c.options.end());
  args.emplace_back("l.csv");
  return RunInProcess(host, args);
}

TEST_P(ControlCharactersTest, ModernPagesShowTheReplacementCharacter) {
  const Case& c = GetParam();
  MemoryHost host;
  const InProcessRun run =
      RunOver(c, host,
              {"--word-lang=en", "--answer-lang=en", "--ui-lang=en", "-q",
               "-o", "site"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, c.err);
  const auto site = host.disk().FilesIn("site");
  const std::string& word = site.at("word-001.html");
  EXPECT_EQ(Piece(word, "<title>", "</title>"), c.word_title);
  EXPECT_EQ(Piece(word, "<h1", "</h1>"), c.word_h1);
  EXPECT_EQ(Piece(word, "<div class=\"ans\"", "</div>"), c.answer);
  EXPECT_EQ(Piece(site.at("index.html"), "<h1", "</h1>"), c.index_h1);
}

TEST_P(ControlCharactersTest, ClassicPagesOfACellListShowItsReference) {
  const Case& c = GetParam();
  MemoryHost host;
  const InProcessRun run =
      RunOver(c, host, {"--pages=classic", "-q", "-o", "site"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, c.err);
  const auto site = host.disk().FilesIn("site");
  const std::string& answer = site.at("word-001a.html");
  EXPECT_EQ(Piece(answer, "<p class=\"bigword\">", "</p>"), c.classic_word);
  EXPECT_EQ(Piece(answer, "<p>", "</p>", "Ans.</p>"), c.classic_answer);
  EXPECT_EQ(Piece(site.at("index.html"), "<title>", "</title>"),
            c.classic_title);
}

INSTANTIATE_TEST_SUITE_P(Table, ControlCharactersTest,
                         testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& row) {
                           return row.param.name;
                         });

// A slash list's classic pages keep its bytes as they always were, a
// control among them, and nothing is told of it.
TEST(ControlCharactersSlashTest, ClassicPagesKeepASlashListsBytes) {
  MemoryHost host;
  host.disk().AddFile("l.txt", "1/a\x01" "b/x\x1B" "y/n\n");
  const InProcessRun run =
      RunInProcess(host, {"--pages=classic", "-q", "-o", "site", "l.txt"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  const std::string answer = host.disk().FilesIn("site").at("word-001a.html");
  EXPECT_EQ(Piece(answer, "<p class=\"bigword\">", "</p>"),
            "<p class=\"bigword\">a\x01" "b</p>");
  EXPECT_EQ(Piece(answer, "<p>", "</p>", "Ans.</p>"), "<p>x\x1By</p>");
}

}  // namespace
