/*
 * Turns the program's arguments into one CommandLine: an action with its settings, or a usage
 * error with its message. Options are applied one at a time as the scanner yields them; then come
 * the list's name, the defaults that depend on it, the check for options that clash, and last the
 * action. That order matters, because the clash check looks at the settled format and page set,
 * not just at what was typed. A new option needs a row in the table, a case where options are
 * applied and a line in the usage text, and an id if it has no short form.
 */
#include "cli/command_line.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "cli/messages.h"
#include "cli/option_scanner.h"

#include "pages/language.h"
#include "pages/ui_language.h"
#include "wordlist/text_bytes.h"

namespace tangocho {

namespace {

// The ids of the options with no short form; the others go by theirs.
enum LongOnly : int {
  // Starts above the value of any short option's letter, so that both sorts of id can share one
  // int and one switch: 'o' is 111, far below 256.
  kAutoNumber = 256,
  kHeader,
  kVersionOption,
  kPages,
  kTitle,
  kWordLang,
  kAnswerLang,
  kUiLang,
  kColumns,
  kNoHeader,
};

// In this order the message of an ambiguous abbreviation lists them.
constexpr OptionRule kOptions[] = {
    {"output", 'o', true, 'o'},
    {"encoding", 'e', true, 'e'},
    {"format", 'f', true, 'f'},
    {"help", 'h', false, 'h'},
    {"header", '\0', false, kHeader},
    {"no-header", '\0', false, kNoHeader},
    {"auto-number", '\0', false, kAutoNumber},
    {"columns", '\0', true, kColumns},
    {"pages", '\0', true, kPages},
    {"title", '\0', true, kTitle},
    {"word-lang", '\0', true, kWordLang},
    {"answer-lang", '\0', true, kAnswerLang},
    {"ui-lang", '\0', true, kUiLang},
    {"quiet", 'q', false, 'q'},
    {"check", 'n', false, 'n'},
    {"version", '\0', false, kVersionOption},
};

// Starts from a new CommandLine, so no setting read before the error leaks into the result.
CommandLine UsageError(std::string message) {
  CommandLine command;
  command.action = CommandLine::Action::kUsageError;
  command.usage_error = std::move(message);
  return command;
}

// Applies one option with its value; an error message when it has none.
std::optional<std::string> Apply(int option_value, const std::string& value,
                                 CommandLine* command, bool* check) {
  // An id is either a short option's letter or a LongOnly value. A case that returns a message
  // ends the parsing, as the caller turns it into a usage error at once.
  switch (option_value) {
    case 'o':
      command->output_folder = value;
      return std::nullopt;
    case 'e':
      // A name that is not known gives no value and falls through to the message, leaving the
      // setting as it was.
      if (std::optional<EncodingChoice> choice = ParseEncodingChoice(value)) {
        command->site.encoding = *choice;
        return std::nullopt;
      }
      return "invalid encoding '" + ShownName(value) +
             "' (auto, shift_jis, utf-8, utf-16le or utf-16be)";
    case 'f':
      if (std::optional<ListSyntax> syntax = ParseListSyntax(value)) {
        command->site.format.syntax = *syntax;
        // Remembers that the syntax was asked for, which the clash check needs when no list is
        // named.
        command->site.format.syntax_named = true;
        return std::nullopt;
      }
      return "invalid format '" + ShownName(value) +
             "' (slash, csv or tsv)";
    case kAutoNumber:
      command->site.format.auto_number = true;
      return std::nullopt;
    case kHeader:
    case kNoHeader:
      // The two options share one setting, so the last one given wins.
      command->site.format.header = option_value == kHeader;
      // Set for --no-header too, which keeps a header refused apart from a header not mentioned.
      command->site.format.header_told = true;
      return std::nullopt;
    case kColumns: {
      std::string error;
      // A failed parse leaves the columns empty, and that is the sign tested next; `error` then
      // holds the reason.
      command->site.format.columns = ParseColumns(value, &error);
      if (!command->site.format.columns) return ShownName(error);
      return std::nullopt;
    }
    case kPages:
      // Keeps the default that depends on the list from replacing this choice later on.
      command->pages_named = true;
      if (value == "classic") {
        command->site.pages.set = PageSetKind::kClassic;
      } else if (value == "modern") {
        command->site.pages.set = PageSetKind::kModern;
      } else {
        return "invalid page set '" + ShownName(value) +
               "' (classic or modern)";
      }
      return std::nullopt;
    case kTitle:
      command->site.pages.title = TextAsUtf8(value);
      return std::nullopt;
    case kWordLang:
    case kAnswerLang:
      // Both language options pass the same test, and the conditional below picks the member to
      // assign to.
      if (!IsLanguageTag(value)) {
        return "invalid language tag '" + ShownName(value) +
               "' (a BCP 47 tag such as en, ja or pt-BR)";
      }
      (option_value == kWordLang ? command->site.pages.word_lang
                                 : command->site.pages.answer_lang) = value;
      return std::nullopt;
    case kUiLang:
      // Stored before it is tested, which does no harm: on an empty result the error returned
      // below discards the whole command.
      command->site.pages.ui_lang = ParseUiLanguage(value);
      if (!command->site.pages.ui_lang) {
        return "invalid interface language '" + ShownName(value) +
               "' (en or ja)";
      }
      return std::nullopt;
    case 'q':
      command->quiet = true;
      return std::nullopt;
    // Goes into a flag and not into the action, because whether --check makes sense is known only
    // once the list's name has been read.
    case 'n':
      *check = true;
      return std::nullopt;
    // Reached when the option table has an id without a case here. Help and version have none on
    // purpose: the parsing loop returns on them before it calls this.
    default:
      return "internal error: option " + std::to_string(option_value);
  }
}

// The combinations that make no sense, once every option is read.
std::optional<std::string> Conflict(const CommandLine& command, bool check) {
  // Both options act on a list, so the dialogue has no use for them. When both are given without
  // one, --check is the one named.
  if (!command.list) {
    if (check) return "--check needs a word list";
    if (command.quiet) return "--quiet needs a word list";
  }
  // Tests the page set in force, not whether --pages was given. With neither a list nor --pages
  // the set is classic by default, so --word-lang=ja alone is refused, while the same option with
  // a list passes.
  if (command.site.pages.set == PageSetKind::kClassic) {
    if (command.site.pages.word_lang) return "--word-lang goes with --pages=modern";
    if (command.site.pages.answer_lang) {
      return "--answer-lang goes with --pages=modern";
    }
    if (command.site.pages.ui_lang) return "--ui-lang goes with --pages=modern";
  }
  const ListFormat& format = command.site.format;
  // Only columns that were named can clash with --auto-number; without --columns there is nothing
  // to weigh.
  if (format.auto_number && format.columns && !NumberedByRow(format)) {
    return "--auto-number goes with a --columns that names no number column";
  }
  // Without a list, the dialogue settles the format once a name is typed.
  if (command.list || format.syntax_named) return CellOptionsWithSlash(format);
  return std::nullopt;
}

}  // namespace

// Runs in stages, each using the results of the one before. For the arguments tangocho, -n and
// words.csv the loop sets `check`, the operand becomes the list, the page set defaults to modern,
// no clash is found, and the action becomes kCheckList.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  // The arguments after the program's name (an empty list has none).
  std::vector<std::string> after_name;
  // The test is needed because stepping past the first element of an empty vector is undefined.
  if (!args.empty()) after_name.assign(std::next(args.begin()), args.end());
  OptionScanner scanner(kOptions, std::move(after_name));
  CommandLine command;
  bool check = false;
  for (;;) {
    int id = 0;
    std::string value;
    std::string error;
    const OptionScanner::Step step = scanner.Next(&id, &value, &error);
    if (step == OptionScanner::Step::kEnd) break;
    // The first error ends the parsing, so one run reports one mistake.
    if (step == OptionScanner::Step::kError) return UsageError(error);
    // --help and --version win over whatever follows them.
    if (id == 'h') {
      // Returns before the operands and the clash check, so these cannot turn a request for help
      // into an error. A bad option standing before it still does, since options are applied in
      // order.
      command.action = CommandLine::Action::kHelp;
      return command;
    }
    if (id == kVersionOption) {
      command.action = CommandLine::Action::kVersion;
      return command;
    }
    if (std::optional<std::string> message =
            Apply(id, value, &command, &check)) {
      return UsageError(*message);
    }
  }
  // Read only after the loop has ended, when the scanner has seen every argument. A second name is
  // refused, not ignored, and the message quotes both.
  for (const std::string& operand : scanner.operands()) {
    if (command.list) {
      return UsageError("more than one word list: '" +
                        ShownName(*command.list) + "' and '" +
                        ShownName(operand) + "'");
    }
    command.list = operand;
  }
  if (command.list) {
    // The format by the list's name, before the options are weighed.
    (void)SettleListFormat(*command.list, &command.site.format);
    // Set only with a list: the dialogue leaves it at its default.
    command.site.format.guess_shape = true;
  }
  if (!command.pages_named) {
    // Must come before the clash check, which reads the page set, and after the operands, since
    // having a list decides the default. A --pages given by the user is left alone.
    command.site.pages.set =
        command.list ? PageSetKind::kModern : PageSetKind::kClassic;
  }
  if (std::optional<std::string> error = Conflict(command, check)) {
    return UsageError(*error);
  }
  // Without a list the action keeps the value CommandLine starts with. A --check without a list
  // does not get this far, as the clash check has refused it.
  if (command.list) {
    command.action = check ? CommandLine::Action::kCheckList
                           : CommandLine::Action::kBuildSite;
  }
  return command;
}

// Reads the names from the table the scanner uses, in its order, so the two cannot drift apart.
std::vector<std::string> LongOptionNames() {
  std::vector<std::string> names;
  for (const OptionRule& option : kOptions) {
    names.emplace_back(option.long_name);
  }
  return names;
}

// The literals are joined at compile time, so TANGOCHO_VERSION has to be defined as a quoted
// string.
std::string VersionText() { return "tangocho " TANGOCHO_VERSION "\n"; }

// Nothing ties this text to the option table, so a change to an option, its values or its default
// has to be made here as well.
std::string UsageText() {
  // A raw string prints as it stands, line breaks and indentation included. The text starts right
  // after the parenthesis to avoid an empty first line, and a closing parenthesis followed by a
  // double quote inside it would end it early.
  return R"(Usage: tangocho [OPTION]... [LIST]
Make a vocabulary drill site from the word list LIST: a UTF-8 page for
every entry, an index, a handout and a test sheet to print, for phones and
paper; or, with --pages=classic, a question page and an answer page for
every entry, an index page and a style sheet, in Shift_JIS with CR LF line
ends. Into a folder that holds a classic site, a LIST without --pages
makes the classic pages again.

With no LIST, ask for the list's name and write the classic site into the
current folder, in the classic dialogue. With LIST - read the list from
standard input.

  -o, --output=DIR       write the site into DIR (made when missing)
                           instead of the current folder
  -e, --encoding=ENC     read the list in ENC: auto (the default: a byte
                           order mark, else UTF-8 when the list is valid
                           UTF-8, else Shift_JIS), shift_jis, utf-8,
                           utf-16le or utf-16be
  -f, --format=FORMAT    slash (number/word/answer/label), csv or tsv
                           (cells as spreadsheets write them); by default
                           csv for a LIST named *.csv, tsv for *.tsv and
                           *.tab, else slash
      --header           csv and tsv: the first row is a header (skipped)
      --no-header        csv and tsv: the first row is an entry
      --auto-number      csv and tsv: no number column: the columns are
                           word, answer and label (or those --columns
                           names); entries are numbered 1, 2, 3...
      --columns=LIST     csv and tsv: what each column holds, in order:
                           number, word, answer, label or - (skipped);
                           answer may stand more than once
                         Without these, a LIST's header and columns are
                           read from its rows (a first column of whole
                           numbers numbers the entries, a header's names
                           say what each column holds), and one line on
                           standard error says how it was read
      --pages=SET        modern (the default for a LIST) or classic (the
                           dialogue's default)
      --title=TEXT       the site's title (modern: on every page, by
                           default the list's name; classic: the
                           index page's title only)
      --word-lang=TAG    modern: the words' language, a BCP 47 tag such
                           as en or ja (by default guessed from the list);
                           not with --pages=classic, nor in the dialogue
                           without --pages=modern
      --answer-lang=TAG  modern: the answers' language, the same way
      --ui-lang=LANG     modern: the language of the pages' own texts
                           (buttons, headings, the drill's lines), en or
                           ja; by default ja where the answers' language
                           is Japanese, else en; not with --pages=classic,
                           nor in the dialogue without --pages=modern
  -n, --check            check LIST and report what is wrong with it;
                           write nothing
  -q, --quiet            print no summary (errors and warnings still go
                           to standard error)
  -h, --help             show this help and exit
      --version          show the version and exit

Exit status: 0 when the site was written whole (--check: nothing to
report), 1 when the list could not be read or a file could not be
written (--check: a warning), 2 for a command line that makes no sense.
)";
}

}  // namespace tangocho
