#include "site_runs.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "pages/drill_scripts.h"
#include "pages/modern_pages.h"
#include "pages/offline_files.h"
#include "pages/page_text.h"
#include "pages/sheet_parts.h"
#include "pages/sheet_scripts.h"
#include "pages/text_constants.h"
#include "wordlist/entry_number.h"
#include "platform/system_disk.h"
#include "site/output_folder.h"
#include "site/site_builder.h"
#include "site/site_reporter.h"
#include "platform/word_list_files.h"
#include "wordlist/list_format.h"
#include "word_list_maker.h"

namespace tangocho_bench {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Hears nothing but failures: a run of the benchmark must not fail, and
// it is checked.
class SilentReporter : public tangocho::SiteReporter {
 public:
  void CannotOpenList(int) override { failed = true; }
  void CannotReadList(int) override { failed = true; }
  void CannotCreate(std::string_view, int) override { failed = true; }
  void IsTheWordList(std::string_view) override { failed = true; }
  void MayBeTheWordList(std::string_view) override { failed = true; }
  void IsASymbolicLink(std::string_view) override { failed = true; }
  void OutOfMemory(tangocho::ReadingPlace) override { failed = true; }
  void CannotWrite(std::string_view, int) override { failed = true; }
  void EntriesCounted(size_t) override {}
  bool failed = false;
};

// How many files the site of a list of `lines` entries has: two pages an
// entry, the index and english.css; or a page an entry, the index, the
// parts of the three sheets, sheet_words.js, style.css, the drill's and
// the sheets' scripts, the icons, the manifest and offline.js.
size_t FilesOfSite(size_t lines, tangocho::PageSetKind pages) {
  return pages == tangocho::PageSetKind::kClassic
             ? 2 * lines + 2
             : lines + 1 + 3 * tangocho::SheetPartCount(lines) + 1 +
                   tangocho::DrillScripts(tangocho::UiLanguage::kEnglish)
                       .size() +
                   4 + tangocho::SiteIcons().size() + 2;
}

// Builds the site of `pages` of the list at `list_path` into `folder` and
// returns how many of its files were left unchanged. Throws unless every
// file of a site of `lines` entries is in place.
size_t RunSite(const std::string& list_path, const fs::path& folder,
               size_t lines,
               tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic) {
  tangocho::NamedWordList list(list_path, tangocho::ListNaming::kPath);
  SilentReporter reporter;
  tangocho::SystemDisk disk;
  tangocho::SiteOptions options;
  options.pages.set = pages;
  // As the command line reads it: a list named *.csv is CSV, its shape
  // read from its rows.
  if (tangocho::SettleListFormat(list_path, &options.format)) {
    throw std::runtime_error("no format for " + list_path);
  }
  options.format.guess_shape = true;
  tangocho::SiteSummary summary = tangocho::BuildSite(
      list, tangocho::OutputFolder(disk, folder.string()), options,
      tangocho::BuildRun{}, reporter);
  if (!summary.list_read || reporter.failed || summary.any_file_failed ||
      summary.files != FilesOfSite(lines, pages)) {
    throw std::runtime_error("a run over " + list_path + " failed");
  }
  return summary.unchanged;
}

// Times RunSite and checks that it left `unchanged` files unchanged.
double TimeRun(const std::string& list_path, const fs::path& folder,
               size_t lines, size_t unchanged,
               tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic) {
  Clock::time_point start = Clock::now();
  size_t left = RunSite(list_path, folder, lines, pages);
  double seconds = SecondsSince(start);
  if (left != unchanged) {
    throw std::runtime_error("a run left " + std::to_string(left) +
                             " files unchanged, not " +
                             std::to_string(unchanged));
  }
  return seconds;
}

// The names of a site's files in the order a run writes them, for a list
// whose entries are numbered 1 to `lines`: each entry's two pages, then
// the index and the style sheet; or each entry's page, then the index,
// the parts of the handout, the test sheet and the cards, the entries for
// the sheets' script, the style sheet, the scripts, the icons, the
// manifest and offline.js.
std::vector<std::string> NamesInOrder(size_t lines,
                                      tangocho::PageSetKind pages) {
  std::vector<std::string> names;
  if (pages == tangocho::PageSetKind::kModern) {
    for (size_t n = 1; n <= lines; ++n) {
      names.push_back(tangocho::ModernPageName(
          tangocho::EntryNumberText(static_cast<int32_t>(n))));
    }
    names.emplace_back(tangocho::kModernIndexName);
    for (std::string_view stem : {tangocho::kHandoutStem,
                                  tangocho::kTestSheetStem,
                                  tangocho::kCardsStem}) {
      for (size_t part = 1; part <= tangocho::SheetPartCount(lines); ++part) {
        names.push_back(tangocho::SheetPartName(stem, part));
      }
    }
    names.emplace_back(tangocho::kSheetWordsScriptName);
    names.emplace_back(tangocho::kModernStyleSheetName);
    // The scripts' names are the same in every interface language.
    for (const tangocho::DrillScript& script :
         tangocho::DrillScripts(tangocho::UiLanguage::kEnglish)) {
      names.emplace_back(script.name);
    }
    for (std::string_view name :
         {tangocho::kQrCodeScriptName, tangocho::kShareScriptName,
          tangocho::kSheetsScriptName}) {
      names.emplace_back(name);
    }
    for (const tangocho::SiteIcon& icon : tangocho::SiteIcons()) {
      names.emplace_back(icon.name);
    }
    names.emplace_back(tangocho::kManifestName);
    names.emplace_back(tangocho::kOfflineScriptName);
    return names;
  }
  for (size_t n = 1; n <= lines; ++n) {
    auto number = static_cast<int32_t>(n);
    names.emplace_back(
        tangocho::MakePageName(tangocho::kQuestionPageFormat, number).data());
    names.emplace_back(
        tangocho::MakePageName(tangocho::kAnswerPageFormat, number).data());
  }
  names.emplace_back(tangocho::kIndexPageName);
  names.emplace_back(tangocho::kStyleSheetName);
  return names;
}

// The site a run over `list_path` leaves in a scratch folder; throws when
// the folder holds anything but the files of `lines` entries.
tangocho_test::Site SiteOfRun(
    const std::string& list_path, size_t lines,
    tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic) {
  tangocho_test::TempDir scratch;
  RunSite(list_path, scratch.path(), lines, pages);
  tangocho_test::Site site = tangocho_test::ReadSite(scratch.path());
  const size_t files = FilesOfSite(lines, pages);
  if (tangocho_test::ListDir(scratch.path()).size() != files ||
      site.size() != files) {
    throw std::runtime_error("a run wrote other files than its site");
  }
  return site;
}

// The files of `site` in the order a run writes them.
std::vector<OutputBytes> InWritingOrder(const tangocho_test::Site& site,
                                        size_t lines,
                                        tangocho::PageSetKind pages) {
  std::vector<OutputBytes> files;
  for (const std::string& name : NamesInOrder(lines, pages)) {
    auto found = site.find(name);
    if (found == site.end()) {
      throw std::runtime_error("a run did not write " + name);
    }
    files.push_back({name, found->second});
  }
  return files;
}

// Throws unless `changed` differs from `site` exactly in the answer pages,
// each of another length, as many longer as shorter (one more longer for
// an odd count).
void CheckChangedSite(const tangocho_test::Site& site,
                      const tangocho_test::Site& changed, size_t lines) {
  size_t longer = 0;
  size_t shorter = 0;
  for (const auto& [name, bytes] : site) {
    const std::string& other = changed.at(name);
    bool answer_page = name.size() > 6 && name.compare(name.size() - 6, 6,
                                                       "a.html") == 0;
    if (!answer_page) {
      if (other != bytes) throw std::runtime_error(name + " changed");
      continue;
    }
    if (other.size() > bytes.size()) ++longer;
    if (other.size() < bytes.size()) ++shorter;
  }
  if (longer + shorter != lines || longer != shorter + lines % 2) {
    throw std::runtime_error("the changed list changes the wrong pages");
  }
}

// The example list's entries, as its Shift_JIS bytes stand.
const std::vector<ExampleEntry>& Examples() {
  static const auto examples =
      ReadExampleEntries(TANGOCHO_EXAMPLES_DIR "/words.txt");
  return examples;
}

// The list of `lines` lines of `list_kind`.
std::string MakeList(size_t lines, ListKind list_kind) {
  switch (list_kind) {
    case ListKind::kExample:
      return MakeWordList(Examples(), lines);
    case ListKind::kJapanese:
      return MakeWordList(TurnedRound(Examples()), lines);
    case ListKind::kJapaneseCsv: {
      static const auto utf8_examples =
          ReadExampleEntries(TANGOCHO_EXAMPLES_DIR "/words-utf8.txt");
      return MakeCsvWordList(TurnedRound(utf8_examples), lines);
    }
  }
  throw std::logic_error("no such list");
}

std::unique_ptr<SiteFixture> MakeFixture(size_t lines,
                                         tangocho::PageSetKind pages,
                                         ListKind list_kind) {
  auto fixture = std::make_unique<SiteFixture>();
  fixture->lines = lines;
  fixture->pages = pages;
  fixture->list_kind = list_kind;
  fixture->list = MakeList(lines, list_kind);
  // A list named *.csv is read as CSV.
  fixture->list_path =
      (fixture->dir / (list_kind == ListKind::kJapaneseCsv ? "words.csv"
                                                           : "words.txt"))
          .string();
  tangocho_test::WriteFileBytes(fixture->list_path, fixture->list);

  tangocho_test::Site site = SiteOfRun(fixture->list_path, lines, pages);
  if (pages == tangocho::PageSetKind::kClassic) {
    fixture->changed_list_path = (fixture->dir / "changed-words.txt").string();
    tangocho_test::WriteFileBytes(fixture->changed_list_path,
                                  MakeChangedWordList(Examples(), lines));
    CheckChangedSite(site, SiteOfRun(fixture->changed_list_path, lines),
                     lines);
  }
  fixture->files = InWritingOrder(site, lines, pages);
  return fixture;
}

}  // namespace

const SiteFixture& FixtureFor(size_t lines, tangocho::PageSetKind pages,
                              ListKind list_kind) {
  static std::map<std::tuple<size_t, tangocho::PageSetKind, ListKind>,
                  std::unique_ptr<SiteFixture>>
      fixtures;
  std::unique_ptr<SiteFixture>& fixture =
      fixtures[{lines, pages, list_kind}];
  if (!fixture) fixture = MakeFixture(lines, pages, list_kind);
  return *fixture;
}

double TimeSite(const SiteFixture& fixture) {
  double seconds = 0;
  {
    tangocho_test::TempDir fresh;
    seconds = TimeRun(fixture.list_path, fresh.path(), fixture.lines, 0,
                      fixture.pages);
  }
  // The removal's journal commit lands here, not in the next timed run.
  sync();
  return seconds;
}

double TimeFloor(const SiteFixture& fixture) {
  double seconds = 0;
  {
    tangocho_test::TempDir fresh;
    // The program joins the folder and the name for every open too.
    std::vector<std::string> paths;
    paths.reserve(fixture.files.size());
    for (const OutputBytes& file : fixture.files) {
      paths.push_back((fresh / file.name).string());
    }
    bool written = true;
    Clock::time_point start = Clock::now();
    for (size_t i = 0; written && i < paths.size(); ++i) {
      const std::string& bytes = fixture.files[i].bytes;
      int fd = open(paths[i].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      ssize_t wrote = fd < 0 ? -1 : write(fd, bytes.data(), bytes.size());
      written = fd >= 0 && close(fd) == 0 &&
                wrote == static_cast<ssize_t>(bytes.size());
    }
    seconds = SecondsSince(start);
    if (!written) throw std::runtime_error("a file could not be written");
  }
  sync();
  return seconds;
}

EarlierSite::EarlierSite(const SiteFixture& fixture) : fixture_(fixture) {
  RunSite(fixture_.list_path, dir_.path(), fixture_.lines);
}

double EarlierSite::TimeRerun() {
  sync();
  const std::string& list_path = changed_on_disk_ ? fixture_.changed_list_path
                                                  : fixture_.list_path;
  return TimeRun(list_path, dir_.path(), fixture_.lines,
                 2 * fixture_.lines + 2);
}

double EarlierSite::TimeChangedRerun() {
  sync();
  changed_on_disk_ = !changed_on_disk_;
  const std::string& list_path = changed_on_disk_ ? fixture_.changed_list_path
                                                  : fixture_.list_path;
  // The question pages, the index and the style sheet stay as they are.
  return TimeRun(list_path, dir_.path(), fixture_.lines, fixture_.lines + 2);
}

}  // namespace tangocho_bench
