#include "cli/site_command.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "cli/option_scanner.h"
#include "cli/progress_line.h"
#include "platform/console_text.h"
#include "platform/folder_lock.h"
#include "platform/system_disk.h"
#include "site/output_folder.h"
#include "site/site_builder.h"
#include "site/word_list_files.h"

namespace tangocho {

namespace {

// The system's text for `error`. The program has one thread, so the C
// library's shared buffer is safe here (strerror_r has no portable form).
std::string Reason(int error) {
  if (error == 0) return "unknown error";
  return std::strerror(error);  // NOLINT(concurrency-mt-unsafe)
}

// Says everything in the command line's words, on standard error.
class Messages {
 public:
  Messages(std::FILE* err, ProgressLine* progress)
      : err_(err), progress_(progress) {}

  void Say(const std::string& message) {
    if (progress_) progress_->Erase();
    WriteText(err_, "tangocho: " + message + "\n");
  }
  void Write(const std::string& text) { WriteText(err_, text); }
  // `path` is shown, not obeyed (ShownName).
  void Failed(const char* what, const std::string& path, int error) {
    Say(std::string(what) + " '" + ShownName(path) + "': " + Reason(error));
  }

 private:
  std::FILE* err_;
  ProgressLine* progress_;
};

class CommandReporter : public SiteReporter {
 public:
  CommandReporter(Messages& messages, const std::string& list_name,
                  const OutputFolder& folder, ProgressLine* progress)
      : messages_(messages),
        list_name_(ShownName(list_name)),
        folder_(folder),
        progress_(progress) {}

  void CannotOpenList(int error) override {
    messages_.Say("cannot open '" + list_name_ + "': " + Reason(error));
  }
  void CannotReadList(int error) override {
    messages_.Say("cannot read '" + list_name_ + "': " + Reason(error));
  }
  void OutOfMemory(ReadingPlace place) override {
    std::string at;
    if (place.number != 0) {
      at = (place.is_row ? " at row " : " at line ") +
           std::to_string(place.number);
    }
    messages_.Say("out of memory reading '" + list_name_ + "'" + at);
  }
  void CannotCreate(std::string_view name, int error) override {
    messages_.Failed("cannot create", folder_.PathOf(name), error);
  }
  void IsTheWordList(std::string_view name) override {
    messages_.Say("cannot create '" + ShownName(folder_.PathOf(name)) +
                  "': it is the word list");
  }
  void MayBeTheWordList(std::string_view name) override {
    messages_.Say("cannot create '" + ShownName(folder_.PathOf(name)) +
                  "': cannot tell whether it is the word list");
  }
  void CannotWrite(std::string_view name, int error) override {
    messages_.Failed("cannot write", folder_.PathOf(name), error);
  }
  void EntriesCounted(size_t) override {}
  void PagesWritten(size_t done, size_t total) override {
    if (progress_) progress_->Update(done, total);
  }
  // In the form compilers use, so an editor can jump to the line.
  void ListChecked(const ListWarnings& warnings) override {
    if (progress_) progress_->Erase();
    std::string text;
    for (const WarningGroup& group : warnings.groups) {
      for (const ListWarning& warning : group.shown) {
        text += list_name_ + ":" + std::to_string(warning.line) +
                ": warning: " + warning.text + "\n";
      }
      if (group.more > 0) {
        text += "... and " + std::to_string(group.more) +
                (group.more == 1 ? " more line" : " more lines") +
                " like this\n";
      }
    }
    messages_.Write(text);
  }

 private:
  Messages& messages_;
  std::string list_name_;  // as messages show it
  const OutputFolder& folder_;
  ProgressLine* progress_;
};

// The list of the command line, opened once; nullptr when it cannot be,
// which is told.
std::unique_ptr<WordListOpener> OpenList(const std::string& name,
                                         std::FILE* in, Messages& messages) {
  if (name == "-" && !in) {
    messages.Failed("cannot read", name, EBADF);
    return nullptr;
  }
  OpenedWordList opened = name == "-" ? TakeWordList(in) : OpenWordListOnce(name);
  switch (opened.failure) {
    case OpenedWordList::Failure::kNone:
      break;
    case OpenedWordList::Failure::kCannotOpen:
      messages.Failed("cannot open", name, opened.error);
      break;
    case OpenedWordList::Failure::kCannotRead:
      messages.Failed("cannot read", name, opened.error);
      break;
    case OpenedWordList::Failure::kCannotCopy:
      messages.Say("cannot copy '" + ShownName(name) +
                   "' to a temporary file: " + Reason(opened.error));
      break;
  }
  return std::move(opened.list);
}

std::string WarningCount(size_t warnings) {
  return std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

std::string Summary(const SiteSummary& summary, const std::string& folder) {
  std::string text = std::to_string(summary.entries) + " entries, " +
                     std::to_string(summary.files) + " files in '" + folder +
                     "', " + std::to_string(summary.unchanged) + " unchanged";
  if (summary.warnings > 0) text += ", " + WarningCount(summary.warnings);
  return text + "\n";
}

std::string CheckSummary(const SiteSummary& summary) {
  return std::to_string(summary.entries) + " entries, " +
         WarningCount(summary.warnings) + "\n";
}

}  // namespace

int RunSiteCommand(const CommandLine& command, const CommandStreams& streams) {
  const bool check_only = command.action == CommandLine::Action::kCheckList;
  std::unique_ptr<ProgressLine> progress;
  if (!command.quiet && !check_only && IsTerminal(streams.err)) {
    progress = std::make_unique<ProgressLine>(
        [err = streams.err](const std::string& text) { WriteText(err, text); });
  }
  Messages messages(streams.err, progress.get());

  // The list first: a run that cannot start leaves no empty folder.
  std::unique_ptr<WordListOpener> list =
      OpenList(*command.list, streams.in, messages);
  if (!list) return kCommandFailed;
  SystemDisk disk;
  OutputFolder folder(disk);
  if (command.output_folder && !check_only) {
    folder = OutputFolder(disk, *command.output_folder);
    if (int error = folder.Make()) {
      messages.Failed("cannot create directory", *command.output_folder,
                      error);
      return kCommandFailed;
    }
  }

  // Another run writing into the same folder goes first; a check writes
  // nothing and needs no turn.
  std::optional<FolderLock> turn;
  if (!check_only) {
    const std::string path = command.output_folder.value_or(".");
    turn.emplace(path, [&messages, &path] {
      messages.Say("waiting for another run writing into '" + ShownName(path) +
                   "'...");
    });
  }

  CommandReporter reporter(messages, *command.list, folder, progress.get());
  SiteOptions options = command.site;
  if (*command.list != "-") options.pages.list_title = TitleOfList(*command.list);
  options.write_files = !check_only;
  options.check_list = true;
  SiteSummary summary = BuildSite(*list, folder, options, reporter);
  if (progress) progress->Erase();
  if (!summary.list_read) return kCommandFailed;
  if (check_only) {
    if (!command.quiet) WriteText(streams.out, CheckSummary(summary));
    return summary.warnings > 0 ? kCommandFailed : kCommandDone;
  }
  if (!command.quiet) {
    WriteText(streams.out,
              Summary(summary, ShownName(command.output_folder.value_or("."))));
  }
  // Warnings do not fail a build: the site was written as asked.
  return summary.any_file_failed ? kCommandFailed : kCommandDone;
}

}  // namespace tangocho
