// Lists as people save them today: the example list in UTF-8 and UTF-16,
// characters that Shift_JIS cannot hold, an encoding named on the command
// line, and lists from spreadsheets and card apps in CSV and TSV. Every
// list runs through both front doors, the dialogue and the command line,
// in process on a disk in memory, and every file is compared byte for
// byte with pages built in expected_pages.cc from literal Shift_JIS bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "support/expected_pages.h"
#include "support/files.h"
#include "support/memory_host.h"
#include "support/site_files.h"

namespace {

namespace fs = std::filesystem;
using expected::Chain;
using expected::Number;
using expected::Pages;
using expected::SiteOf;
using tangocho_test::ExpectSite;
using tangocho_test::InProcessRun;
using tangocho_test::MemoryHost;
using tangocho_test::ReadFileBytes;
using tangocho_test::RunInProcess;

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kUtf16LeMark = "\xFF\xFE";
const std::string kUtf16BeMark = "\xFE\xFF";

std::string Example(const std::string& name) {
  return ReadFileBytes(fs::path(TANGOCHO_EXAMPLES_DIR) / name);
}

// Valid UTF-8 text as UTF-16 in the byte order asked for, with surrogate
// pairs for what lies past U+FFFF. No mark is added.
std::string Utf16(std::string_view utf8, bool big_endian) {
  std::string out;
  auto unit = [&out, big_endian](char32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    out += big_endian ? std::string{high, low} : std::string{low, high};
  };
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = size == 1 ? lead
                 : size == 2 ? lead & 0x1F
                 : size == 3 ? lead & 0x0F
                             : lead & 0x07;
    for (int k = 1; k < size; ++k) {
      c = c << 6 | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3F);
    }
    i += size;
    if (c < 0x10000) {
      unit(c);
    } else {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string WithoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

std::string CommasToTabs(std::string text) {
  std::replace(text.begin(), text.end(), ',', '\t');
  return text;
}

// The example list's entries, read off its Shift_JIS lines
// (number/word/answer/label and CR LF), with their NEXT links. The slash
// format keeps the line end in the last field; a CSV or TSV row's line
// end belongs to no cell.
std::vector<Pages> ExampleEntries(bool label_keeps_line_end) {
  const std::string list = Example("words.txt");
  std::vector<Pages> pages;
  size_t start = 0;
  for (size_t end; (end = list.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    std::vector<std::string> fields;
    std::string line = list.substr(start, end - start);
    for (size_t from = 0;;) {
      size_t slash = line.find('/', from);
      fields.push_back(line.substr(from, slash - from));
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    if (fields.size() != 4) throw std::logic_error("not a 4-field line");
    pages.push_back({Number(std::stoi(fields[0])), fields[1], fields[2],
                     fields[3] + (label_keeps_line_end ? "\n" : ""), {}});
  }
  if (pages.size() != 30 || start != list.size()) {
    throw std::logic_error("the example list is not as expected");
  }
  return Chain(pages);
}

// "りんご", "名詞" and "～" (81 60, the character Windows and browsers
// decode as U+FF5E) in Shift_JIS.
const std::string kRingo = "\x82\xE8\x82\xF1\x82\xB2";
const std::string kMeishi = "\x96\xBC\x8E\x8C";
const std::string kWaveDash = "\x81\x60";

// A list with characters that Shift_JIS holds and characters it cannot,
// in UTF-8. Those it cannot hold become decimal references; ¥, ‾ and −
// too, as they would otherwise show as other characters.
const std::string kBeyondShiftJis =
    "1/caf\u00E9/\u301C\u00A5/\u203E\u2212\n"
    "2/\U0001F600 na\u00EFve/\uFF5E\u308A\u3093\u3054/\u540D\u8A5E\n"
    "3/\U00020BB7/x";

std::vector<Pages> BeyondShiftJisEntries() {
  return Chain({{"001", "caf&#233;", "&#12316;&#165;", "&#8254;&#8722;\n", {}},
                {"002", "&#128512; na&#239;ve", kWaveDash + kRingo,
                 kMeishi + "\n", {}},
                {"003", "&#134071;", "x", std::nullopt, {}}});
}

struct ListCase {
  std::string name;
  std::function<std::string()> list;  // the list's bytes
  // Given before the list on the command line, and to the dialogue.
  std::vector<std::string> options;
  std::function<std::vector<Pages>()> entries;  // the pages, in list order
  // The list has something to warn about (diagnostics on the command
  // line's standard error); a clean list makes no message at all.
  bool may_warn = false;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

std::vector<Pages> SlashExample() { return ExampleEntries(true); }
std::vector<Pages> CellExample() { return ExampleEntries(false); }

std::vector<ListCase> SlashCases() {
  return {
      // The example in every encoding gives the Shift_JIS example's site.
      {"ShiftJisExample", [] { return Example("words.txt"); }, {},
       SlashExample},
      {"Utf8Example", [] { return Example("words-utf8.txt"); }, {},
       SlashExample},
      {"Utf8ExampleWithLf",
       [] { return WithoutCr(Example("words-utf8.txt")); }, {}, SlashExample},
      {"Utf8ExampleWithAMarkAndCrLf",
       [] { return kUtf8Mark + Example("words-utf8.txt"); }, {}, SlashExample},
      {"Utf16LeExampleWithAMark",
       [] { return kUtf16LeMark + Utf16(Example("words-utf8.txt"), false); },
       {}, SlashExample},
      {"Utf16BeExampleWithAMark",
       [] { return kUtf16BeMark + Utf16(Example("words-utf8.txt"), true); },
       {}, SlashExample},
      {"Utf8ExampleNamed", [] { return Example("words-utf8.txt"); },
       {"--encoding=utf-8"}, SlashExample},
      {"Utf8ExampleWithAMarkNamed",
       [] { return kUtf8Mark + Example("words-utf8.txt"); }, {"-e", "utf-8"},
       SlashExample},
      {"Utf16LeExampleWithoutAMarkNamed",
       [] { return Utf16(Example("words-utf8.txt"), false); },
       {"--encoding=utf-16le"}, SlashExample},
      {"Utf16BeExampleWithAMarkNamed",
       [] { return kUtf16BeMark + Utf16(Example("words-utf8.txt"), true); },
       {"--encoding=utf-16be"}, SlashExample},

      // ASCII reads alike in every encoding; a mark is no part of line 1.
      {"AsciiList", [] { return std::string("1/one/a/n\r\n2/two/b/v"); }, {},
       [] {
         return Chain({{"001", "one", "a", "n\n", {}},
                       {"002", "two", "b", "v", {}}});
       }},
      {"AsciiListWithAUtf8Mark",
       [] { return kUtf8Mark + "1/one/a/n\r\n2/two/b/v"; }, {},
       [] {
         return Chain({{"001", "one", "a", "n\n", {}},
                       {"002", "two", "b", "v", {}}});
       }},
      // A Shift_JIS list keeps its bytes, a trail byte in the ASCII range
      // ('{' in 本, 96 7B) and a lone CR included.
      {"ShiftJisList",
       [] {
         return "7/\x96\x7B/" + kRingo + "\r/" + kMeishi + "\r\n8/" +
                kWaveDash + "\r\n";
       },
       {},
       [] {
         return Chain({{"007", "\x96\x7B", kRingo + "\r", kMeishi + "\n", {}},
                       {"008", kWaveDash + "\n", {}, {}, {}}});
       },
       true},

      // Characters that Shift_JIS cannot hold, from each Unicode form.
      {"Utf8BeyondShiftJis", [] { return kBeyondShiftJis; }, {},
       BeyondShiftJisEntries, true},
      {"Utf16LeBeyondShiftJis",
       [] { return kUtf16LeMark + Utf16(kBeyondShiftJis, false); }, {},
       BeyondShiftJisEntries, true},
      {"Utf16BeBeyondShiftJis",
       [] { return kUtf16BeMark + Utf16(kBeyondShiftJis, true); }, {},
       BeyondShiftJisEntries, true},
      // A reference counts as bytes like any other: the 255-byte cut
      // falls inside "&#233;", as it would in the list saved in Shift_JIS,
      // and the rest of the line becomes an entry of its own.
      {"ReferenceCutAt255Bytes",
       [] { return "1/" + std::string(250, 'w') + "\u00E9/a\n"; }, {},
       [] {
         return Chain({{"001", std::string(250, 'w') + "&#2", {}, {}, {}},
                       {"033", "a\n", {}, {}, {}}});
       },
       true},

      // An encoding named on the command line skips detection.
      {"ShiftJisNamedKeepsUtf8Bytes",
       [] { return std::string("1/\u308A\u3093\u3054/caf\u00E9\n"); },
       {"--encoding=shift_jis"},
       [] {
         return Chain({{"001", "\u308A\u3093\u3054", "caf\u00E9\n", {}, {}}});
       },
       true},
      // A mark that is not the named encoding's stands as bytes, so the
      // first number does not read.
      {"ShiftJisNamedKeepsAUtf8Mark",
       [] { return kUtf8Mark + "1/a\n2/b\n"; }, {"-e", "shift_jis"},
       [] {
         return Chain({{"000", "a\n", {}, {}, {}}, {"002", "b\n", {}, {}, {}}});
       },
       true},
      // A UTF-16LE mark and the code units U+2F31 U+82A0 U+0A0D, read as
      // UTF-8: FF, FE, A0 and 82 cannot start a character, so each is one
      // U+FFFD; the rest is "1/" and CR LF.
      {"Utf8NamedOnAUtf16Mark",
       [] { return std::string("\xFF\xFE\x31\x2F\xA0\x82\x0D\x0A"); },
       {"--encoding=utf-8"},
       [] {
         return Chain({{"000", "&#65533;&#65533;\n", {}, {}, {}}});
       },
       true},
      // Malformed UTF-8 after a mark: E9 (é in Latin-1) starts a sequence
      // that the slash cannot continue, so it alone is one U+FFFD.
      {"MalformedUtf8AfterAMark",
       [] { return kUtf8Mark + "1/caf\xE9/x\xF0\x9F\x98\n2/y\n"; }, {},
       [] {
         return Chain({{"001", "caf&#65533;", "x&#65533;\n", {}, {}},
                       {"002", "y\n", {}, {}, {}}});
       },
       true},
  };
}

// "number,word,answer,label" and the example's rows, as Excel's "CSV
// UTF-8" writes them, without the mark.
std::string ExampleCsvRows() { return Example("words.csv").substr(3); }

std::vector<ListCase> CellCases() {
  return {
      // The example as a spreadsheet and a card app export it.
      {"CsvExample", [] { return Example("words.csv"); },
       {"-f", "csv", "--header"}, CellExample},
      {"CardTsvExample", [] { return Example("words-cards.tsv"); },
       {"--format=tsv", "--auto-number"}, CellExample},
      // Excel's "Unicode text": UTF-16LE with a mark, tabs and CR LF.
      {"Utf16LeTsvExample",
       [] {
         return kUtf16LeMark + Utf16(CommasToTabs(ExampleCsvRows()), false);
       },
       {"-f", "tsv", "--header"}, CellExample},
      {"ShiftJisCsvExample",
       [] {
         std::string rows;
         for (const Pages& p : CellExample()) {
           rows += std::to_string(std::stoi(p.number)) + "," + *p.word + "," +
                   *p.answer + "," + *p.label + "\r\n";
         }
         return rows;
       },
       {"-f", "csv"}, CellExample},

      // Cells are text: quoted separators, doubled quotes, slashes and line
      // ends stay in their cell; an empty or missing cell is empty text; a
      // row with nothing in it is skipped; cells past the label are dropped.
      {"CsvCells",
       [] {
         return std::string(
             "1,A<B & C,\"x, \"\"y\"\" / z\r\nnext line\",n\r\n"
             "2,,b\r\n"
             "3\r\n"
             "\r\n"
             "4,\"a,b\",c,d,extra\r\n");
       },
       {"-f", "csv"},
       [] {
         return Chain({{"001", "A&lt;B &amp; C", "x, \"y\" / z\nnext line",
                        "n", {}},
                       {"002", "", "b", "", {}},
                       {"003", "", "", "", {}},
                       {"004", "a,b", "c", "d", {}}});
       },
       true},
      {"TsvCellsNumbered",
       [] {
         return std::string(
             "\"tab\there\"\t\"say \"\"hi\"\"\"\tl\n"
             "only word\n"
             "\n"
             "w/slash\ta&b>c");
       },
       {"-f", "tsv", "--auto-number"},
       [] {
         return Chain({{"001", "tab\there", "say \"hi\"", "l", {}},
                       {"002", "only word", "", "", {}},
                       {"003", "w/slash", "a&amp;b&gt;c", "", {}}});
       },
       true},
      // Escaped before conversion: the references that the conversion
      // makes are never escaped themselves.
      {"Utf8CsvCellsEscapedBeforeConversion",
       [] {
         return kUtf8Mark + "1,caf\u00E9 & <b>,\u00A5 &#165;,\u540D\u8A5E\r\n";
       },
       {"-f", "csv"},
       [] {
         return Chain({{"001", "caf&#233; &amp; &lt;b&gt;",
                        "&#165; &amp;#165;", kMeishi, {}}});
       }},
      // A quote that never closes takes the rest of the list into its cell.
      {"UnclosedQuoteTakesTheRestOfTheList",
       [] { return std::string("1,\"open\r\n2,b\r\n"); }, {"-f", "csv"},
       [] { return Chain({{"001", "open\n2,b\n", "", "", {}}}); }, true},
  };
}

// Files of the site of `pages`: two pages for each number, the index and
// the style sheet.
size_t FileCount(const std::vector<Pages>& pages) {
  std::set<std::string> numbers;
  for (const Pages& p : pages) numbers.insert(p.number);
  return 2 * numbers.size() + 2;
}

class ListFormatsTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListFormatsTest, DialogueMakesTheExpectedSite) {
  const ListCase& c = GetParam();
  const std::vector<Pages> pages = c.entries();
  MemoryHost host;
  host.disk().AddFile("../list.txt", c.list());
  host.standard_input = "../list.txt\n";
  InProcessRun run = RunInProcess(host, c.options);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected::BannerAndPrompt() + "Words Counts = " +
                         Number(static_cast<int>(pages.size())) +
                         "\r\nDone...");
  ExpectSite(host.disk().FilesIn(""), SiteOf(pages));
}

// The line a command-line run says of the shape it read a sheet in,
// where its options left a part of it untold: the same site as the
// dialogue makes with the same options.
std::string ShapeLine(const std::string& case_name) {
  static const std::map<std::string, std::string> kLines = {
      {"CsvExample",
       "header row (number, word, answer, label); columns number, word, "
       "answer, label; entries numbered by the first column"},
      {"CardTsvExample",
       "no header row; columns word, answer, label; entries numbered "
       "1\u201330"},
      {"Utf16LeTsvExample",
       "header row (number, word, answer, label); columns number, word, "
       "answer, label; entries numbered by the first column"},
      {"ShiftJisCsvExample",
       "no header row; columns number, word, answer, label; entries "
       "numbered by the first column"},
      {"CsvCells",
       "no header row; columns number, word, answer, label; entries "
       "numbered by the first column"},
      {"TsvCellsNumbered",
       "no header row; columns word, answer, label; entries numbered "
       "1\u20133"},
      {"Utf8CsvCellsEscapedBeforeConversion",
       "no header row; columns number, word, answer, label; entries "
       "numbered by the first column"},
      {"UnclosedQuoteTakesTheRestOfTheList",
       "no header row; columns number, word, answer, label; entries "
       "numbered by the first column"},
  };
  const auto line = kLines.find(case_name);
  if (line == kLines.end()) return "";
  const bool tsv = case_name.find("Tsv") != std::string::npos;
  return std::string("tangocho: read 'list.txt' as ") +
         (tsv ? "TSV: " : "CSV: ") + line->second + "\n";
}

TEST_P(ListFormatsTest, CommandLineMakesTheExpectedSite) {
  const ListCase& c = GetParam();
  const std::vector<Pages> pages = c.entries();
  MemoryHost host;
  host.disk().AddFile("list.txt", c.list());
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"--pages=classic", "-o", "site", "list.txt"});
  InProcessRun run = RunInProcess(host, args);
  EXPECT_EQ(run.exit_status, 0);
  const std::string shape = ShapeLine(c.name);
  ASSERT_TRUE(run.err.starts_with(shape)) << run.err;
  run.err.erase(0, shape.size());
  if (!c.may_warn) {
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(run.err.find("tangocho: "), std::string::npos) << run.err;
  const std::string summary =
      std::to_string(pages.size()) +
      (pages.size() == 1 ? " entry, " : " entries, ") +
      std::to_string(FileCount(pages)) + " files in 'site'";
  EXPECT_TRUE(run.out.starts_with(summary)) << run.out;
  ExpectSite(host.disk().FilesIn("site"), SiteOf(pages));
}

auto RowName = [](const testing::TestParamInfo<ListCase>& row) {
  return row.param.name;
};

INSTANTIATE_TEST_SUITE_P(Slash, ListFormatsTest,
                         testing::ValuesIn(SlashCases()), RowName);
INSTANTIATE_TEST_SUITE_P(Cells, ListFormatsTest,
                         testing::ValuesIn(CellCases()), RowName);

}  // namespace
