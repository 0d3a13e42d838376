/*
 * Checks what ParseCommandLine makes of argument lists, without running the program. Read puts the
 * program's name in front, parses, and copies the result into a flat Reading, so that a table row
 * names just the fields it expects to differ from the defaults. Separate tables cover accepted
 * lines, the page set settled on by default, and the exact wording of usage errors. The last test
 * compares LongOptionNames with the help text, the manual page and the README, which it reads from
 * the source tree.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tangocho {
namespace {

using Action = CommandLine::Action;

// What a command line reads as, in a form a table can spell out.
struct Reading {
  // These defaults are what an empty command line reads as. A table row that leaves a field out
  // therefore demands the default there, and does not merely ignore the field.
  Action action = Action::kDialogue;
  std::optional<std::string> list = std::nullopt;
  std::optional<std::string> output_folder = std::nullopt;
  // Stays empty both when no encoding is given and for --encoding=auto, so the two cannot be told
  // apart here.
  std::optional<ListEncoding> encoding = std::nullopt;
  // Holds the syntax after the list's extension has been weighed: "w.Tsv" alone gives kTsv, while
  // "-f slash w.csv" stays at kSlash.
  ListSyntax syntax = ListSyntax::kSlash;
  bool auto_number = false;
  bool header = false;
  // One item for each column named, in the order given. "word,answer,answer,-" gives four, the "-"
  // among them as kSkipped.
  std::optional<std::vector<Column>> columns = std::nullopt;
  std::optional<PageSetKind> pages = std::nullopt;  // nullopt: not named
  std::optional<std::string> title = std::nullopt;
  std::optional<std::string> word_lang = std::nullopt;
  std::optional<std::string> answer_lang = std::nullopt;
  bool quiet = false;
  std::string usage_error = {};
  // Compares all fields, so an option that also changes something it should not touch fails its
  // row. A field added here must be filled in by Read as well, or it will compare as its default.
  bool operator==(const Reading&) const = default;
};

// GoogleTest finds this by its name and argument type and prints a Reading with it when a
// comparison fails. An absent text prints as "-none-", an absent enum as -1, and columns as their
// count.
void PrintTo(const Reading& r, std::ostream* out) {
  *out << "action " << static_cast<int>(r.action) << " list "
       << r.list.value_or("-none-") << " output "
       << r.output_folder.value_or("-none-") << " encoding "
       << (r.encoding ? static_cast<int>(*r.encoding) : -1) << " syntax "
       << static_cast<int>(r.syntax) << " auto " << r.auto_number
       << " header " << r.header << " columns "
       << (r.columns ? static_cast<int>(r.columns->size()) : -1)
       << " pages " << (r.pages ? static_cast<int>(*r.pages) : -1)
       << " title " << r.title.value_or("-none-") << " word_lang "
       << r.word_lang.value_or("-none-") << " answer_lang "
       << r.answer_lang.value_or("-none-") << " quiet " << r.quiet
       << " error '"
       << r.usage_error << "'";
}

// Parses `args` as typed after the program's name. The vector is taken by value because the name
// is inserted into this copy.
Reading Read(std::vector<std::string> args) {
  // The parser expects the program's name first. Without it, the first argument under test would
  // stand in the name's place.
  args.insert(args.begin(), "tangocho");
  CommandLine c = ParseCommandLine(args);
  // Designated initializers must follow the order in which Reading declares its fields, so a new
  // field has to go in the same place in both.
  return {.action = c.action,
          .list = c.list,
          .output_folder = c.output_folder,
          .encoding = c.site.encoding.named,
          .syntax = c.site.format.syntax,
          .auto_number = c.site.format.auto_number,
          .header = c.site.format.header,
          .columns = c.site.format.columns,
          .pages = c.pages_named ? std::optional(c.site.pages.set)
                                 : std::nullopt,
          .title = c.site.pages.title,
          .word_lang = c.site.pages.word_lang,
          .answer_lang = c.site.pages.answer_lang,
          .quiet = c.quiet,
          .usage_error = c.usage_error};
}

// Options may stand before or after the list, and the rows mix both. In "-qo site w.txt" the q
// stands alone, the o takes "site", and "w.txt" is left as the list. In "--out --weird w.txt" the
// shortened --output takes the next argument as its value although it begins with dashes. "--help
// --bogus" is still a request for help, not an error.
TEST(ParseCommandLineTest, ReadsOptionsAndTheList) {
  using enum CommandLine::Action;
  // Strings with a byte above 0x7F, such as the Shift_JIS title, are written as single escapes
  // because a hex escape runs on through every hex digit after it.
  const struct Case {
    std::vector<std::string> args;
    Reading reading;
  } cases[] = {
      {{}, {.action = kDialogue}},
      {{"words.txt"}, {.action = kBuildSite, .list = "words.txt"}},
      {{"my words.txt"}, {.action = kBuildSite, .list = "my words.txt"}},
      {{"-"}, {.action = kBuildSite, .list = "-"}},
      {{"--", "-o"}, {.action = kBuildSite, .list = "-o"}},
      {{"-o", "site", "w.txt"},
       {.action = kBuildSite, .list = "w.txt", .output_folder = "site"}},
      {{"w.txt", "--output=a/b"},
       {.action = kBuildSite, .list = "w.txt", .output_folder = "a/b"}},
      {{"-osite", "w.txt"},
       {.action = kBuildSite, .list = "w.txt", .output_folder = "site"}},
      {{"-qo", "site", "w.txt"},
       {.action = kBuildSite,
        .list = "w.txt",
        .output_folder = "site",
        .quiet = true}},
      {{"--out", "--weird", "w.txt"},
       {.action = kBuildSite, .list = "w.txt", .output_folder = "--weird"}},
      {{"-o", "site"}, {.action = kDialogue, .output_folder = "site"}},
      {{"-q", "w.txt"}, {.action = kBuildSite, .list = "w.txt", .quiet = true}},
      {{"--quiet", "--check", "w.txt"},
       {.action = kCheckList, .list = "w.txt", .quiet = true}},
      {{"-n", "w.txt"}, {.action = kCheckList, .list = "w.txt"}},
      {{"-e", "utf-8", "w.txt"},
       {.action = kBuildSite, .list = "w.txt", .encoding = ListEncoding::kUtf8}},
      {{"--encoding=utf-16le", "w.txt"},
       {.action = kBuildSite,
        .list = "w.txt",
        .encoding = ListEncoding::kUtf16Le}},
      {{"--encoding", "shift_jis"},
       {.action = kDialogue, .encoding = ListEncoding::kShiftJis}},
      {{"--encoding=auto", "w.txt"}, {.action = kBuildSite, .list = "w.txt"}},
      {{"-f", "csv", "--header", "w.csv"},
       {.action = kBuildSite,
        .list = "w.csv",
        .syntax = ListSyntax::kCsv,
        .header = true}},
      {{"--auto-number", "--format=tsv", "w.tsv"},
       {.action = kBuildSite,
        .list = "w.tsv",
        .syntax = ListSyntax::kTsv,
        .auto_number = true}},
      {{"-f", "tsv"}, {.action = kDialogue, .syntax = ListSyntax::kTsv}},
      // Without -f the list's extension tells the format, in any case;
      // -f slash reads a list as slash whatever its name.
      {{"--header", "Unit3 - Sheet1.CSV"},
       {.action = kBuildSite,
        .list = "Unit3 - Sheet1.CSV",
        .syntax = ListSyntax::kCsv,
        .header = true}},
      {{"--auto-number", "deck.tab"},
       {.action = kBuildSite,
        .list = "deck.tab",
        .syntax = ListSyntax::kTsv,
        .auto_number = true}},
      {{"w.Tsv"},
       {.action = kBuildSite, .list = "w.Tsv", .syntax = ListSyntax::kTsv}},
      {{"-f", "slash", "w.csv"}, {.action = kBuildSite, .list = "w.csv"}},
      {{"w.csv.txt"}, {.action = kBuildSite, .list = "w.csv.txt"}},
      {{"csv"}, {.action = kBuildSite, .list = "csv"}},
      // The dialogue settles the format once the name is typed.
      {{"--header"}, {.action = kDialogue, .header = true}},
      {{"--columns=word,answer,answer,-", "jlpt.csv"},
       {.action = kBuildSite,
        .list = "jlpt.csv",
        .syntax = ListSyntax::kCsv,
        .columns = std::vector<Column>{Column::kWord, Column::kAnswer,
                                       Column::kAnswer, Column::kSkipped}}},
      {{"-f", "tsv", "--col", "label,-,number,word,-"},
       {.action = kDialogue,
        .syntax = ListSyntax::kTsv,
        .columns = std::vector<Column>{Column::kLabel, Column::kSkipped,
                                       Column::kNumber, Column::kWord,
                                       Column::kSkipped}}},
      {{"--auto-number", "--columns=word,answer", "w.csv"},
       {.action = kBuildSite,
        .list = "w.csv",
        .syntax = ListSyntax::kCsv,
        .auto_number = true,
        .columns = std::vector<Column>{Column::kWord, Column::kAnswer}}},
      {{"--pages=modern", "--title=Unit 3", "--word-lang=ja",
        "--answer-lang", "en-GB", "w.txt"},
       {.action = kBuildSite,
        .list = "w.txt",
        .pages = PageSetKind::kModern,
        .title = "Unit 3",
        .word_lang = "ja",
        .answer_lang = "en-GB"}},
      {{"--pages=classic", "--title=T", "w.txt"},
       {.action = kBuildSite,
        .list = "w.txt",
        .pages = PageSetKind::kClassic,
        .title = "T"}},
      // The languages go with the modern pages, a LIST's by default.
      {{"--word-lang=en", "w.txt"},
       {.action = kBuildSite, .list = "w.txt", .word_lang = "en"}},
      // The dialogue takes the page set and the title too.
      {{"--pages=modern", "--title=T"},
       {.action = kDialogue, .pages = PageSetKind::kModern, .title = "T"}},
      // A title that is not UTF-8 is read as Shift_JIS.
      {{"--title=\x91\xE6\x33\x89\xDB", "w.txt"},
       {.action = kBuildSite, .list = "w.txt", .title = "第3課"}},
      {{"--help", "--bogus"}, {.action = kHelp}},
      {{"w.txt", "-h"}, {.action = kHelp}},
      {{"--version"}, {.action = kVersion}},
  };
  // Rows carry no names, so the arguments themselves are printed to tell which one failed.
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.args), c.reading) << testing::PrintToString(c.args);
  }
}

// The command line makes the modern pages unless told otherwise, the
// dialogue the classic ones.
TEST(ParseCommandLineTest, ThePageSetByDefault) {
  // These rows look at the set actually settled on. Reading can't show it, since its pages field
  // is empty unless --pages was given.
  const struct {
    std::vector<std::string> args;
    // Depends on whether a list is present, not on the other options: "-o site" without a list is
    // still the dialogue and gets kClassic.
    PageSetKind pages;
  } cases[] = {
      {{"w.txt"}, PageSetKind::kModern},
      {{"--check", "w.txt"}, PageSetKind::kModern},
      {{"--pages=classic", "w.txt"}, PageSetKind::kClassic},
      {{}, PageSetKind::kClassic},
      {{"-o", "site"}, PageSetKind::kClassic},
      {{"--pages=modern"}, PageSetKind::kModern},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // The parser is called directly here, so the program's name has to be added as Read does it.
    args.insert(args.begin(), "tangocho");
    EXPECT_EQ(ParseCommandLine(args).site.pages.set, c.pages)
        << testing::PrintToString(c.args);
  }
}

// Each row has one mistake and the full message for it. Some mistakes show only once all arguments
// are read: in "--header w.csv -f slash" the extension would allow --header, but the later -f
// overrules it. In "-n -o x" the "x" is the folder, so --check is left without a list.
TEST(ParseCommandLineTest, TellsWhatMakesNoSense) {
  const struct Case {
    std::vector<std::string> args;
    // Without the "tangocho: " in front and the hint to try --help, which UsageErrorText adds when
    // the message is printed.
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"-x", "w.txt"}, "invalid option -- 'x'"},
      {{"a.txt", "b.txt"}, "more than one word list: 'a.txt' and 'b.txt'"},
      {{"-o"}, "option '-o' requires an argument"},
      {{"w.txt", "--output"}, "option '--output' requires an argument"},
      {{"-e", "latin1", "w.txt"},
       "invalid encoding 'latin1' (auto, shift_jis, utf-8, utf-16le or "
       "utf-16be)"},
      {{"--format=xls", "w.txt"}, "invalid format 'xls' (slash, csv or tsv)"},
      {{"-q"}, "--quiet needs a word list"},
      {{"--check"}, "--check needs a word list"},
      {{"-n", "-o", "x"}, "--check needs a word list"},
      {{"--auto-number", "w.txt"},
       "--auto-number goes with --format=csv or --format=tsv"},
      {{"--header", "-f", "slash", "w.txt"},
       "--header goes with --format=csv or --format=tsv"},
      {{"--header", "w.csv", "-f", "slash"},
       "--header goes with --format=csv or --format=tsv"},
      {{"--header", "-"}, "--header goes with --format=csv or --format=tsv"},
      {{"--columns=word", "w.txt"},
       "--columns goes with --format=csv or --format=tsv"},
      {{"--columns=word,meaning", "w.csv"},
       "invalid column 'meaning' in --columns (number, word, answer, label "
       "or -)"},
      {{"--columns=word,,answer", "w.csv"},
       "invalid column '' in --columns (number, word, answer, label or -)"},
      {{"--columns=Word", "w.csv"},
       "invalid column 'Word' in --columns (number, word, answer, label or "
       "-)"},
      {{"--columns=word,label,answer,label", "w.csv"},
       "column 'label' named twice in --columns (only answer may be)"},
      {{"--columns=number,word,number", "w.csv"},
       "column 'number' named twice in --columns (only answer may be)"},
      {{"--columns=number,answer,label", "w.csv"},
       "--columns names no word column"},
      {{"--auto-number", "--columns=number,word", "w.csv"},
       "--auto-number goes with a --columns that names no number column"},
      {{"--pages=fancy", "w.txt"}, "invalid page set 'fancy' (classic or modern)"},
      {{"--pages=modern", "--word-lang=en_US", "w.txt"},
       "invalid language tag 'en_US' (a BCP 47 tag such as en, ja or pt-BR)"},
      {{"--pages=modern", "--answer-lang=ja\"x", "w.txt"},
       "invalid language tag 'ja\"x' (a BCP 47 tag such as en, ja or pt-BR)"},
      {{"--pages=classic", "--word-lang=en", "w.txt"},
       "--word-lang goes with --pages=modern"},
      // The dialogue makes the classic pages unless told otherwise.
      {{"--answer-lang=ja"}, "--answer-lang goes with --pages=modern"},
  };
  for (const Case& c : cases) {
    Reading reading = Read(c.args);
    // Checked apart from the text, because a message alone would not stop a caller that goes by
    // the action.
    EXPECT_EQ(reading.action, Action::kUsageError)
        << testing::PrintToString(c.args);
    EXPECT_EQ(reading.usage_error, c.error);
  }
}

// The mistakes getopt_long words for long options, in its words, which
// the program composes itself so that every system prints the same.
TEST(ParseCommandLineTest, WordsLongOptionMistakesAsGetoptLongDoes) {
  // Every option that takes no value, given one, in full and shortened.
  for (const char* name :
       {"header", "auto-number", "quiet", "check", "help", "version"}) {
    // A std::string is needed for substr and for joining with + below.
    const std::string full = name;
    // Dropping the last letter leaves a beginning that still fits one option: "header" becomes
    // "heade" and "help" becomes "hel". The message must give the full name in both cases, not
    // what was typed.
    for (const std::string& written :
         {full, full.substr(0, full.size() - 1)}) {
      EXPECT_EQ(Read({"--" + written + "=x", "w.txt"}).usage_error,
                "option '--" + full + "' doesn't allow an argument")
          << written;
    }
  }
  const struct {
    std::vector<std::string> args;
    // An ambiguous name lists its candidates in a fixed order, and that order is part of the
    // expected text. "--h" fits both help and header. An option known only by a shortened name is
    // reported in full, as "--outp" is by "--output", but an unknown one is repeated as typed, its
    // "=1" included.
    std::string error;
  } kCases[] = {
      {{"--h", "w.txt"},
       "option '--h' is ambiguous; possibilities: '--help' '--header'"},
      {{"--c", "w.txt"},
       "option '--c' is ambiguous; possibilities: '--columns' '--check'"},
      {{"--a=x", "w.txt"},
       "option '--a' is ambiguous; possibilities: '--auto-number' "
       "'--answer-lang'"},
      {{"--outp"}, "option '--output' requires an argument"},
      {{"--bogus=1", "w.txt"}, "unrecognized option '--bogus=1'"},
      // A name is shown, never obeyed: its control characters escaped.
      {{"--bo\x1B[2J", "w.txt"}, "unrecognized option '--bo\\033[2J'"},
      {{"-\x01", "w.txt"}, "invalid option -- '\\001'"},
      {{"-qx", "w.txt"}, "invalid option -- 'x'"},
  };
  // In "-qx" the q is accepted before the x is refused, so a cluster of short options is reported
  // by the letter at fault and not as a whole.
  for (const auto& c : kCases) {
    EXPECT_EQ(Read(c.args).usage_error, c.error)
        << testing::PrintToString(c.args);
  }
  // An exact name beats the longer one it begins.
  EXPECT_EQ(Read({"--format=csv", "--head", "w.csv"}).header, true);
}

TEST(ParseCommandLineTest, ReadsTheSameEveryTime) {
  // getopt keeps its place between calls; each parse must start afresh.
  for (int i = 0; i < 3; ++i) {
    // From the second round on, this parse follows one that ended in an error, so it also shows
    // that a failed parse leaves nothing behind.
    EXPECT_EQ(Read({"-q", "w.txt"}).list, "w.txt");
    // Follows a good parse in the same way, so both orders are covered.
    EXPECT_EQ(Read({"--bogus"}).action, Action::kUsageError);
  }
}

// The whole file as bytes, with no line end translated. A file that cannot be opened gives an
// empty string and no error, so callers must check for that.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every option is told where a user looks for it: --help, the manual page
// (where groff spells each '-' as "\-") and the README.
TEST(ParseCommandLineTest, EveryLongOptionIsDocumented) {
  const std::string help = UsageText();
  // The macro is a string literal joined to the path at compile time, so the test finds the file
  // from whatever folder it is run in.
  const std::string manual = FileText(TANGOCHO_SOURCE_DIR "/doc/tangocho.1");
  const std::string readme = FileText(TANGOCHO_SOURCE_DIR "/README.md");
  // An unreadable file ends the test here, instead of failing once for every option in the loop.
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  const std::vector<std::string> names = LongOptionNames();
  // Guards the loop below, which would pass without checking anything if the list of names came
  // back empty. It is a lower bound, so adding an option does not break it.
  EXPECT_GE(names.size(), 9u);
  for (const std::string& name : names) {
    std::string in_groff = "\\-\\-";
    for (char c : name) {
      // Puts the backslash before the '-' that the next line adds, so "auto-number" is looked for
      // as "\-\-auto\-number".
      if (c == '-') in_groff += '\\';
      in_groff += c;
    }
    // EXPECT and not ASSERT, so one run reports every place where an option is missing.
    EXPECT_NE(help.find("--" + name), std::string::npos) << name;
    EXPECT_NE(manual.find(in_groff), std::string::npos) << name;
    EXPECT_NE(readme.find("--" + name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tangocho
