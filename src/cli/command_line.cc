#include "cli/command_line.h"

#include <getopt.h>

#include <string_view>

#include "pages/language.h"
#include "wordlist/text_bytes.h"

namespace tangocho {

namespace {

// The values getopt_long returns for options with no short form.
enum LongOnly : int {
  kAutoNumber = 256,
  kHeader,
  kVersionOption,
  kPages,
  kTitle,
  kWordLang,
  kAnswerLang,
};

constexpr char kShortOptions[] = ":o:e:f:qnh";

const option kLongOptions[] = {
    {"output", required_argument, nullptr, 'o'},
    {"encoding", required_argument, nullptr, 'e'},
    {"format", required_argument, nullptr, 'f'},
    {"auto-number", no_argument, nullptr, kAutoNumber},
    {"header", no_argument, nullptr, kHeader},
    {"pages", required_argument, nullptr, kPages},
    {"title", required_argument, nullptr, kTitle},
    {"word-lang", required_argument, nullptr, kWordLang},
    {"answer-lang", required_argument, nullptr, kAnswerLang},
    {"quiet", no_argument, nullptr, 'q'},
    {"check", no_argument, nullptr, 'n'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

CommandLine UsageError(std::string message) {
  CommandLine command;
  command.action = CommandLine::Action::kUsageError;
  command.usage_error = std::move(message);
  return command;
}

// The option as the user wrote it, for messages: "--output" or "-o".
std::string OptionAsWritten(std::string_view written, int short_name) {
  if (written.starts_with("--")) {
    return std::string(written.substr(0, written.find('=')));
  }
  return std::string("-") + static_cast<char>(short_name);
}

// Applies one option with its value; an error message when it has none.
std::optional<std::string> Apply(int option_value, const char* value,
                                 CommandLine* command, bool* check) {
  switch (option_value) {
    case 'o':
      command->output_folder = value;
      return std::nullopt;
    case 'e':
      if (std::optional<EncodingChoice> choice = ParseEncodingChoice(value)) {
        command->site.encoding = *choice;
        return std::nullopt;
      }
      return "invalid encoding '" + std::string(value) +
             "' (auto, shift_jis, utf-8, utf-16le or utf-16be)";
    case 'f':
      if (std::optional<ListSyntax> syntax = ParseListSyntax(value)) {
        command->site.format.syntax = *syntax;
        return std::nullopt;
      }
      return "invalid format '" + std::string(value) +
             "' (slash, csv or tsv)";
    case kAutoNumber:
      command->site.format.auto_number = true;
      return std::nullopt;
    case kHeader:
      command->site.format.header = true;
      return std::nullopt;
    case kPages:
      if (std::string_view(value) == "classic") {
        command->site.pages.set = PageSetKind::kClassic;
      } else if (std::string_view(value) == "modern") {
        command->site.pages.set = PageSetKind::kModern;
      } else {
        return "invalid page set '" + std::string(value) +
               "' (classic or modern)";
      }
      return std::nullopt;
    case kTitle:
      command->site.pages.title = TextAsUtf8(value);
      return std::nullopt;
    case kWordLang:
    case kAnswerLang:
      if (!IsLanguageTag(value)) {
        return "invalid language tag '" + std::string(value) +
               "' (a BCP 47 tag such as en, ja or pt-BR)";
      }
      (option_value == kWordLang ? command->site.pages.word_lang
                                 : command->site.pages.answer_lang) = value;
      return std::nullopt;
    case 'q':
      command->quiet = true;
      return std::nullopt;
    case 'n':
      *check = true;
      return std::nullopt;
    default:
      return "internal error: option " + std::to_string(option_value);
  }
}

// The combinations that make no sense, once every option is read.
std::optional<std::string> Conflict(const CommandLine& command, bool check) {
  if (!command.list) {
    if (check) return "--check needs a word list";
    if (command.quiet) return "--quiet needs a word list";
  }
  if (command.site.pages.set == PageSetKind::kClassic) {
    if (command.site.pages.word_lang) return "--word-lang goes with --pages=modern";
    if (command.site.pages.answer_lang) {
      return "--answer-lang goes with --pages=modern";
    }
  }
  if (command.site.format.syntax == ListSyntax::kSlash) {
    if (command.site.format.auto_number) {
      return "--auto-number goes with --format=csv or --format=tsv";
    }
    if (command.site.format.header) {
      return "--header goes with --format=csv or --format=tsv";
    }
  }
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  // getopt_long may reorder the pointers, never the strings.
  std::vector<std::string> strings = args;
  std::vector<char*> argv;
  argv.reserve(strings.size() + 1);
  for (std::string& arg : strings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(strings.size());

  CommandLine command;
  bool check = false;
  optind = 0;  // starts getopt afresh, however often it is called
  opterr = 0;  // the messages are ours
  for (;;) {
    // getopt keeps its place in globals; the program reads its command
    // line once, on its one thread.
    const int value = getopt_long(  // NOLINT(concurrency-mt-unsafe)
        argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (value == -1) break;
    const std::string_view written =
        optind > 0 && optind <= argc ? argv[optind - 1] : "";
    if (value == 'h') {
      command.action = CommandLine::Action::kHelp;
      return command;
    }
    if (value == kVersionOption) {
      command.action = CommandLine::Action::kVersion;
      return command;
    }
    if (value == '?') {
      if (optopt != 0) {
        return UsageError(std::string("invalid option -- '") +
                          static_cast<char>(optopt) + "'");
      }
      return UsageError("unrecognized option '" + std::string(written) + "'");
    }
    if (value == ':') {
      return UsageError("option '" + OptionAsWritten(written, optopt) +
                        "' requires an argument");
    }
    if (std::optional<std::string> error =
            Apply(value, optarg, &command, &check)) {
      return UsageError(*error);
    }
  }
  for (int i = optind; i < argc; ++i) {
    if (command.list) {
      return UsageError("more than one word list: '" + *command.list +
                        "' and '" + argv[i] + "'");
    }
    command.list = argv[i];
  }
  if (std::optional<std::string> error = Conflict(command, check)) {
    return UsageError(*error);
  }
  if (command.list) {
    command.action = check ? CommandLine::Action::kCheckList
                           : CommandLine::Action::kBuildSite;
  }
  return command;
}

std::vector<std::string> LongOptionNames() {
  std::vector<std::string> names;
  for (const option* o = kLongOptions; o->name; ++o) names.emplace_back(o->name);
  return names;
}

std::string VersionText() { return "tangocho " TANGOCHO_VERSION "\n"; }

std::string UsageText() {
  return R"(Usage: tangocho [OPTION]... [LIST]
Make a vocabulary drill site from the word list LIST: a question page and
an answer page for every entry, an index page and a style sheet, in
Shift_JIS with CR LF line ends; or, with --pages=modern, a UTF-8 page for
every entry, an index, a handout and a test sheet to print.

With no LIST, ask for the list's name and write the site into the current
folder, in the classic dialogue. With LIST - read the list from standard
input.

  -o, --output=DIR       write the site into DIR (made when missing)
                           instead of the current folder
  -e, --encoding=ENC     read the list in ENC: auto (the default: a byte
                           order mark, else UTF-8 when the list is valid
                           UTF-8, else Shift_JIS), shift_jis, utf-8,
                           utf-16le or utf-16be
  -f, --format=FORMAT    slash (number/word/answer/label, the default),
                           csv or tsv (cells as spreadsheets write them)
      --auto-number      csv and tsv: the columns are word, answer and
                           label; entries are numbered 1, 2, 3...
      --header           csv and tsv: skip the first row
      --pages=SET        classic (the default) or modern
      --title=TEXT       the site's title (modern: on every page, by
                           default the list's name; classic: the
                           index page's title only)
      --word-lang=TAG    modern: the words' language, a BCP 47 tag such
                           as en or ja (by default guessed from the list)
      --answer-lang=TAG  modern: the answers' language, the same way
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
