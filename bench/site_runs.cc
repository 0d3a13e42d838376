#include "site_runs.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/disk.h"
#include "platform/system_disk.h"
#include "platform/word_list_files.h"
#include "site/output_folder.h"
#include "site/site_builder.h"
#include "site/site_reporter.h"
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

// The system's disk, noting the name of every file a run opens, in the
// order it first opens each: the order the run writes its site in.
class OpeningOrderDisk final : public tangocho::Disk {
 public:
  int OpenFile(std::string_view path, tangocho::OpenAccess access,
               std::unique_ptr<tangocho::DiskFile>* file) override {
    std::string name = fs::path(std::string(path)).filename().string();
    if (seen_.insert(name).second) names_.push_back(std::move(name));
    return disk_.OpenFile(path, access, file);
  }
  int MakeFolder(std::string_view path) override {
    return disk_.MakeFolder(path);
  }
  bool IsFolder(std::string_view path) override {
    return disk_.IsFolder(path);
  }
  int RemoveFile(std::string_view path) override {
    return disk_.RemoveFile(path);
  }
  int VisitFolder(std::string_view path,
                  const tangocho::FolderVisit& each) override {
    return disk_.VisitFolder(path, each);
  }
  int MakeScratchFile(std::unique_ptr<tangocho::DiskFile>* file) override {
    return disk_.MakeScratchFile(file);
  }

  const std::vector<std::string>& names() const { return names_; }

 private:
  tangocho::SystemDisk disk_;
  std::vector<std::string> names_;
  std::set<std::string> seen_;
};

// Builds the site of `pages` of the list at `list_path` into `folder`
// through `disk` and returns what the run tells of it. Throws unless the
// list was read and every file went in place, and, where `files` is not
// 0, unless the site has that many files.
tangocho::SiteSummary RunSite(
    const std::string& list_path, const fs::path& folder, size_t files,
    tangocho::PageSetKind pages, tangocho::Disk& disk) {
  tangocho::NamedWordList list(list_path, tangocho::ListNaming::kPath);
  SilentReporter reporter;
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
      (files != 0 && summary.files != files)) {
    throw std::runtime_error("a run over " + list_path + " failed");
  }
  return summary;
}

// RunSite through the system's disk; returns how many files were left
// unchanged.
size_t RunSite(const std::string& list_path, const fs::path& folder,
               size_t files,
               tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic) {
  tangocho::SystemDisk disk;
  return RunSite(list_path, folder, files, pages, disk).unchanged;
}

// Times RunSite and checks that it left `unchanged` of its `files`
// unchanged.
double TimeRun(const std::string& list_path, const fs::path& folder,
               size_t files, size_t unchanged,
               tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic) {
  Clock::time_point start = Clock::now();
  size_t left = RunSite(list_path, folder, files, pages);
  double seconds = SecondsSince(start);
  if (left != unchanged) {
    throw std::runtime_error("a run left " + std::to_string(left) +
                             " files unchanged, not " +
                             std::to_string(unchanged));
  }
  return seconds;
}

// The files a run over `list_path` leaves in a scratch folder, in the
// order it writes them (the order it opens them first): what the run
// leaves, not a list of what it should. Throws unless the folder holds
// exactly the files the run opened, each of them once.
std::vector<OutputBytes> FilesOfRun(
    const std::string& list_path,
    tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic) {
  tangocho_test::TempDir scratch;
  OpeningOrderDisk disk;
  const tangocho::SiteSummary summary =
      RunSite(list_path, scratch.path(), 0, pages, disk);
  const tangocho_test::Site site = tangocho_test::ReadSite(scratch.path());
  if (tangocho_test::ListDir(scratch.path()).size() != site.size() ||
      disk.names().size() != site.size() || summary.files != site.size()) {
    throw std::runtime_error("a run left other files than it wrote");
  }
  std::vector<OutputBytes> files;
  for (const std::string& name : disk.names()) {
    auto found = site.find(name);
    if (found == site.end()) {
      throw std::runtime_error("a run did not leave " + name);
    }
    files.push_back({name, found->second});
  }
  return files;
}

// The files as ReadSite gives them, by name.
tangocho_test::Site ByName(const std::vector<OutputBytes>& files) {
  tangocho_test::Site site;
  for (const OutputBytes& file : files) site.emplace(file.name, file.bytes);
  return site;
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

  fixture->files = FilesOfRun(fixture->list_path, pages);
  if (pages == tangocho::PageSetKind::kClassic) {
    fixture->changed_list_path = (fixture->dir / "changed-words.txt").string();
    tangocho_test::WriteFileBytes(fixture->changed_list_path,
                                  MakeChangedWordList(Examples(), lines));
    CheckChangedSite(ByName(fixture->files),
                     ByName(FilesOfRun(fixture->changed_list_path)), lines);
  }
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
    seconds = TimeRun(fixture.list_path, fresh.path(), fixture.files.size(),
                      0, fixture.pages);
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
  RunSite(fixture_.list_path, dir_.path(), fixture_.files.size());
}

double EarlierSite::TimeRerun() {
  sync();
  const std::string& list_path = changed_on_disk_ ? fixture_.changed_list_path
                                                  : fixture_.list_path;
  return TimeRun(list_path, dir_.path(), fixture_.files.size(),
                 fixture_.files.size());
}

double EarlierSite::TimeChangedRerun() {
  sync();
  changed_on_disk_ = !changed_on_disk_;
  const std::string& list_path = changed_on_disk_ ? fixture_.changed_list_path
                                                  : fixture_.list_path;
  // The question pages, the index and the style sheet stay as they are.
  return TimeRun(list_path, dir_.path(), fixture_.files.size(),
                 fixture_.files.size() - fixture_.lines);
}

}  // namespace tangocho_bench
