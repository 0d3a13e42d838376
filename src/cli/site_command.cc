#include "cli/site_command.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "cli/progress_line.h"
#include "platform/console_text.h"
#include "platform/file_names.h"
#include "platform/output_folder.h"
#include "platform/word_list_files.h"
#include "site/site_builder.h"

namespace tangocho {

namespace {

std::string Reason(int error) {
  return error != 0 ? std::strerror(error) : "unknown error";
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
  void Failed(const char* what, const std::string& path, int error) {
    Say(std::string(what) + " '" + path + "': " + Reason(error));
  }

 private:
  std::FILE* err_;
  ProgressLine* progress_;
};

class CommandReporter : public SiteReporter {
 public:
  CommandReporter(Messages& messages, std::string list_name,
                  const OutputFolder& folder, ProgressLine* progress)
      : messages_(messages),
        list_name_(std::move(list_name)),
        folder_(folder),
        progress_(progress) {}

  void CannotOpenList(int error) override {
    messages_.Failed("cannot open", list_name_, error);
  }
  void CannotReadList(int error) override {
    messages_.Failed("cannot read", list_name_, error);
  }
  void CannotCreate(std::string_view name, int error) override {
    messages_.Failed("cannot create", folder_.PathOf(name), error);
  }
  void IsTheWordList(std::string_view name) override {
    messages_.Say("cannot create '" + folder_.PathOf(name) +
                  "': it is the word list");
  }
  void CannotWrite(std::string_view name, int error) override {
    messages_.Failed("cannot write", folder_.PathOf(name), error);
  }
  void EntriesCounted(size_t) override {}
  void PagesWritten(size_t done, size_t total) override {
    if (progress_) progress_->Update(done, total);
  }

 private:
  Messages& messages_;
  std::string list_name_;
  const OutputFolder& folder_;
  ProgressLine* progress_;
};

// The list of the command line. A regular file is read twice where it
// stands; anything else (standard input, a pipe, a device) can be read
// only once, so it is copied to a temporary file that both passes read.
std::unique_ptr<WordListOpener> OpenList(const std::string& name,
                                         std::FILE* in, Messages& messages) {
  std::FILE* stream = in;
  bool owned = false;
  if (name != "-") {
    errno = 0;
    stream = OpenPath(name, "rb");
    if (!stream) {
      messages.Failed("cannot open", name, errno != 0 ? errno : ENOENT);
      return nullptr;
    }
    owned = true;
  }
  if (IsRegularFile(stream)) {
    return std::make_unique<RewindableWordList>(stream, owned);
  }
  int read_error = 0;
  int spool_error = 0;
  std::FILE* spool = SpoolToTemporaryFile(stream, &read_error, &spool_error);
  // A list that is not a file was only read; closing it loses nothing.
  if (owned) (void)std::fclose(stream);
  if (read_error != 0) {
    messages.Failed(read_error == EISDIR ? "cannot open" : "cannot read",
                    name, read_error);
    return nullptr;
  }
  if (spool_error != 0) {
    messages.Say("cannot copy '" + name +
                 "' to a temporary file: " + Reason(spool_error));
    return nullptr;
  }
  return std::make_unique<RewindableWordList>(spool, true);
}

std::string Summary(const SiteSummary& summary, const std::string& folder) {
  return std::to_string(summary.entries) + " entries, " +
         std::to_string(summary.files) + " files in '" + folder + "', " +
         std::to_string(summary.unchanged) + " unchanged\n";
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

  OutputFolder folder;
  if (command.output_folder && !check_only) {
    folder = OutputFolder(*command.output_folder);
    if (int error = folder.Make()) {
      messages.Failed("cannot create directory", *command.output_folder,
                      error);
      return kCommandFailed;
    }
  }
  std::unique_ptr<WordListOpener> list =
      OpenList(*command.list, streams.in, messages);
  if (!list) return kCommandFailed;

  CommandReporter reporter(messages, *command.list, folder, progress.get());
  SiteOptions options;
  options.encoding = command.encoding;
  options.format = command.format;
  options.write_files = !check_only;
  SiteSummary summary = BuildSite(*list, folder, options, reporter);
  if (progress) progress->Erase();
  if (!summary.list_read) return kCommandFailed;
  if (!command.quiet && !check_only) {
    WriteText(streams.out,
              Summary(summary, command.output_folder.value_or(".")));
  }
  return summary.any_file_failed ? kCommandFailed : kCommandDone;
}

}  // namespace tangocho
