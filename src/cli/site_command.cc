#include "cli/site_command.h"

#include <memory>
#include <optional>
#include <string>

#include "cli/messages.h"
#include "cli/progress_line.h"
#include "site/classic_site.h"
#include "site/list_title.h"
#include "site/output_folder.h"
#include "site/site_builder.h"
#include "wordlist/control_characters.h"

namespace tangocho {

namespace {

// Says everything on standard error, past the progress line.
class Messages {
 public:
  Messages(TextSink& err, ProgressLine* progress)
      : err_(err), progress_(progress) {}

  void Say(const std::string& message) {
    if (progress_) progress_->Erase();
    err_.WriteText(CutToFit("tangocho: " + message, 1) + "\n");
  }
  void Write(const std::string& text) {
    if (progress_) progress_->Erase();
    err_.WriteText(text);
  }

 private:
  TextSink& err_;
  ProgressLine* progress_;
};

class CommandReporter : public SiteReporter {
 public:
  CommandReporter(Messages& messages, std::string list_name,
                  const OutputFolder& folder, ProgressLine* progress,
                  bool quiet)
      : messages_(messages),
        list_name_(std::move(list_name)),
        folder_(folder),
        progress_(progress),
        quiet_(quiet) {}

  void CannotOpenList(int error) override {
    messages_.Say(FailureMessage("cannot open", list_name_, error));
  }
  void CannotReadList(int error) override {
    messages_.Say(FailureMessage("cannot read", list_name_, error));
  }
  void OutOfMemory(ReadingPlace place) override {
    messages_.Say(OutOfMemoryMessage(list_name_, place));
  }
  void CannotCreate(std::string_view name, int error) override {
    messages_.Say(FailureMessage("cannot create", folder_.PathOf(name), error));
  }
  void IsTheWordList(std::string_view name) override {
    messages_.Say(WordListInTheWay(folder_.PathOf(name), /*for_sure=*/true));
  }
  void MayBeTheWordList(std::string_view name) override {
    messages_.Say(WordListInTheWay(folder_.PathOf(name), /*for_sure=*/false));
  }
  void IsASymbolicLink(std::string_view name) override {
    messages_.Say(SymbolicLinkMessage(folder_.PathOf(name)));
  }
  void CannotWrite(std::string_view name, int error) override {
    messages_.Say(FailureMessage("cannot write", folder_.PathOf(name), error));
  }
  void CannotRemove(std::string_view name, int error) override {
    messages_.Say(FailureMessage("cannot remove", folder_.PathOf(name), error));
  }
  void SheetShapeGuessed(ListSyntax syntax,
                         std::string_view description) override {
    if (!quiet_) {
      messages_.Say(SheetShapeMessage(list_name_, syntax, description));
    }
  }
  void EntriesCounted(size_t) override {}
  void PagesWritten(size_t done, size_t total) override {
    if (progress_) progress_->Update(done, total);
  }
  void ListChecked(const ListWarnings& warnings) override {
    messages_.Write(WarningLines(list_name_, warnings));
  }

 private:
  Messages& messages_;
  std::string list_name_;
  const OutputFolder& folder_;
  ProgressLine* progress_;
  bool quiet_;  // no word of what was guessed
};

// The list of the command line, opened once; nullptr when it cannot be,
// which is told.
std::unique_ptr<WordListOpener> OpenList(const std::string& name, Host& host,
                                         Messages& messages) {
  OpenedWordList opened =
      name == "-" ? host.TakeStandardInput() : host.OpenList(name);
  switch (opened.failure) {
    case OpenedWordList::Failure::kNone:
      break;
    case OpenedWordList::Failure::kCannotOpen:
      messages.Say(FailureMessage("cannot open", name, opened.error));
      break;
    case OpenedWordList::Failure::kCannotRead:
      messages.Say(FailureMessage("cannot read", name, opened.error));
      break;
    case OpenedWordList::Failure::kCannotCopy:
      messages.Say(CannotCopyMessage(name, opened.error));
      break;
    case OpenedWordList::Failure::kTooLong:
      messages.Say(TooLongMessage(name));
      break;
  }
  return std::move(opened.list);
}

// The page set of a run that named none: the modern pages, unless the
// folder holds a classic site, whose pages stay classic. Returns the
// modern-only option that then does not fit, if one was given.
std::optional<std::string> SettlePageSet(const CommandLine& command,
                                         const OutputFolder& folder,
                                         Messages& messages,
                                         SiteOptions* options) {
  if (command.pages_named || !HoldsClassicSite(folder)) return std::nullopt;
  const std::string shown = command.output_folder.value_or(".");
  if (command.site.pages.word_lang) {
    return ClassicFolderConflict(shown, "--word-lang");
  }
  if (command.site.pages.answer_lang) {
    return ClassicFolderConflict(shown, "--answer-lang");
  }
  if (command.site.pages.ui_lang) {
    return ClassicFolderConflict(shown, "--ui-lang");
  }
  options->pages.set = PageSetKind::kClassic;
  if (!command.quiet) messages.Say(ClassicFolderNote(shown));
  return std::nullopt;
}

BuildRun RunOf(const CommandLine& command) {
  BuildRun run;
  run.write_files = command.action != CommandLine::Action::kCheckList;
  run.check_list = true;
  run.remove_old_pages = true;
  if (*command.list != "-") run.list_title = TitleOfList(*command.list);
  return run;
}

}  // namespace

int RunSiteCommand(const CommandLine& command, Host& host) {
  const BuildRun run = RunOf(command);
  std::unique_ptr<ProgressLine> progress;
  if (!command.quiet && run.write_files && host.err().IsTerminal()) {
    progress = std::make_unique<ProgressLine>(
        [&host](const std::string& text) { host.err().WriteText(text); });
  }
  Messages messages(host.err(), progress.get());

  // The list first: a run that cannot start leaves no empty folder.
  std::unique_ptr<WordListOpener> list =
      OpenList(*command.list, host, messages);
  if (!list) return kCommandFailed;
  OutputFolder folder(host.disk());
  if (command.output_folder) {
    folder = OutputFolder(host.disk(), *command.output_folder);
  }
  if (command.output_folder && run.write_files) {
    if (int error = folder.Make()) {
      messages.Say(FailureMessage("cannot create directory",
                                  *command.output_folder, error));
      return kCommandFailed;
    }
  }

  // Another run writing into the same folder goes first; a check writes
  // nothing and needs no turn.
  std::unique_ptr<FolderTurn> turn;
  if (run.write_files) {
    const std::string path = command.output_folder.value_or(".");
    turn = host.TakeFolderTurn(
        path, [&messages, &path] { messages.Say(WaitingMessage(path)); });
  }

  // Looked at in turn: the run before may still be writing the folder.
  SiteOptions options = command.site;
  if (std::optional<std::string> conflict =
          SettlePageSet(command, folder, messages, &options)) {
    host.err().WriteText(UsageErrorText(*conflict));
    return kCommandUsage;
  }

  // The title is told as the list's warnings are, and counted with them.
  size_t title_warnings = 0;
  if (run.write_files && options.pages.title) {
    if (std::optional<char32_t> control =
            FirstReplacedControl(*options.pages.title)) {
      messages.Say(TitleControlWarning(*control));
      title_warnings = 1;
    }
  }

  CommandReporter reporter(messages, *command.list, folder, progress.get(),
                           command.quiet);
  SiteSummary summary = BuildSite(*list, folder, options, run, reporter);
  summary.warnings += title_warnings;
  if (progress) progress->Erase();
  if (!summary.list_read) return kCommandFailed;
  // What was made stays and is summed up; only a run over the list as it
  // now stands makes pages that match it.
  if (summary.list_changed) messages.Say(ListChangedMessage(*command.list));
  if (!run.write_files) {
    if (!command.quiet) host.out().WriteText(CheckSummaryLine(summary) + "\n");
    return summary.warnings > 0 || summary.list_changed ? kCommandFailed
                                                        : kCommandDone;
  }
  if (!command.quiet) {
    if (summary.old_pages_removed > 0) {
      host.out().WriteText(OldPagesRemovedLine(summary.old_pages_removed) +
                           "\n");
    }
    host.out().WriteText(
        SiteSummaryLine(summary, command.output_folder.value_or(".")) + "\n");
  }
  // Warnings do not fail a build: the site was written as asked.
  return summary.any_file_failed || summary.list_changed ? kCommandFailed
                                                         : kCommandDone;
}

}  // namespace tangocho
