#include "dialogue/dialogue.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "dialogue/console.h"
#include "site/list_title.h"
#include "site/output_folder.h"
#include "site/site_builder.h"

namespace tangocho {

namespace {

// Says what the site builder reports in the dialogue's own words. A list
// that cannot be read is the same to the user as one that is not there.
class ClassicReporter : public SiteReporter {
 public:
  ClassicReporter(Console& console, std::string list_name)
      : console_(console), list_name_(std::move(list_name)) {}

  void CannotOpenList(int) override { ReportNoWordList(); }
  void CannotReadList(int) override { ReportNoWordList(); }
  void OutOfMemory(ReadingPlace) override { ReportNoWordList(); }
  void CannotCreate(std::string_view name, int) override {
    Say("Cannot Create ", name);
  }
  void IsTheWordList(std::string_view name) override {
    Say("Cannot Create ", name);
  }
  void MayBeTheWordList(std::string_view name) override {
    Say("Cannot Create ", name);
  }
  void IsASymbolicLink(std::string_view name) override {
    Say("Cannot Create ", name);
  }
  void CannotWrite(std::string_view name, int) override {
    Say("Cannot Write ", name);
  }
  void EntriesCounted(size_t entries) override {
    char count[32];
    // The same text as "%03d" for every count; always fits.
    (void)std::snprintf(count, sizeof count, "%03zu", entries);
    Say("Words Counts = ", count);
  }

 private:
  void ReportNoWordList() { Say("Cannot find the file name. >> ", list_name_); }
  void Say(std::string_view message, std::string_view name) {
    console_.Print(std::string(message).append(name).append("\n"));
  }

  Console& console_;
  std::string list_name_;
};

// The system reads a path up to its first NUL, so that is the name: the
// one opened and the one shown in messages are the same bytes.
std::string WordListName(std::string word) {
  word.erase(std::min(word.find('\0'), word.size()));
  return word;
}

// Runs the dialogue on `console`; RunDialogue sends on what it printed.
int Converse(Host& host, Console& console, const DialogueOptions& options) {
  console.Print(Banner(options.banner_charset));
  OutputFolder folder(host.disk());
  if (options.output_folder) {
    folder = OutputFolder(host.disk(), *options.output_folder);
    if (folder.Make() != 0) {
      console.Print("Cannot Create " + *options.output_folder + "\n");
      return kDialogueNoWordList;
    }
  }
  console.Print("Input File = ");
  // A console that cannot be written to leaves nowhere to say so.
  (void)console.Flush();

  std::optional<std::string> typed = console.ReadListName();
  const std::string name = typed ? WordListName(*typed) : std::string();
  ClassicReporter reporter(console, name);
  if (!typed) {
    reporter.CannotOpenList(0);
    return kDialogueNoWordList;
  }
  SiteOptions site = options.site;
  // A typed name tells the format as one on the command line does.
  if (std::optional<std::string> error = SettleListFormat(name, &site.format)) {
    if (options.usage_error) options.usage_error(*error);
    return kDialogueUsage;
  }
  OpenedWordList list = host.OpenTypedList(name);
  if (!list.list) {
    // A pipe or terminal that failed while being copied.
    reporter.CannotReadList(list.error);
    return kDialogueNoWordList;
  }
  // Another run writing into the folder goes first, unannounced: the
  // console says what it always said.
  const std::unique_ptr<FolderTurn> turn =
      host.TakeFolderTurn(options.output_folder.value_or("."), [] {});
  BuildRun run;
  run.list_title = TitleOfList(name);
  SiteSummary summary = BuildSite(*list.list, folder, site, run, reporter);
  if (!summary.list_read) return kDialogueNoWordList;
  console.Print("Done...");
  return kDialogueDone;
}

}  // namespace

int RunDialogue(Host& host, const DialogueOptions& options) {
  Console console(host);
  const int status = Converse(host, console, options);
  // A console that cannot be written to leaves nowhere to say so.
  (void)console.Flush();
  return status;
}

}  // namespace tangocho
