// How close a run comes to the floor of writing its files.
//
//   Site/N           the whole build of a site (tangocho::BuildSite): both
//                    passes over a list of N lines, 2 N + 2 files written.
//   Floor/N          the same files with the same final bytes, prepared in
//                    memory beforehand, each created with open(), written
//                    with one write() and closed with close(): the least
//                    any program can do to leave those files behind.
//   Render/N         the question, answer and index pages rendered into
//                    memory, no files.
//   SiteOverFloor/N  a Site and a Floor back to back, for their ratio.
//
// Site and Floor write into a fresh directory every time; the time is
// taken by hand around the writing alone, so making the directory,
// removing it and settling the file system afterwards are left out. The
// time per entry is the counter per_entry; the summary after the table
// gives the medians and the ratio and says whether the targets held.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/page_text.h"
#include "pages/question_page.h"
#include "pages/text_constants.h"
#include "platform/output_folder.h"
#include "platform/word_list_files.h"
#include "site/next_link.h"
#include "site/site_builder.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_splitter.h"
#include "word_list_maker.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A new directory under the system's temporary folder (TMPDIR).
fs::path MakeTempDir() {
  std::string pattern = fs::temp_directory_path() / "tangocho-bench-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// A temporary directory, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir() : path_(MakeTempDir()) {}
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A fresh temporary directory that is the current directory while the
// object lives. When it goes, the previous directory is restored, this one
// removed, and the file system settled with sync: the removal's journal
// commit then lands here, not in the time of the next iteration.
class WorkDir {
 public:
  WorkDir() : previous_(fs::current_path()), path_(MakeTempDir()) {
    fs::current_path(path_);
  }
  ~WorkDir() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
    sync();
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path previous_;
  fs::path path_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// Hears nothing: a run of the benchmark must not fail, and it is checked.
class SilentReporter : public tangocho::SiteReporter {
 public:
  void CannotOpenList(int) override { failed = true; }
  void CannotReadList(int) override { failed = true; }
  void CannotCreate(std::string_view, int) override { failed = true; }
  void IsTheWordList(std::string_view) override { failed = true; }
  void CannotWrite(std::string_view, int) override { failed = true; }
  void EntriesCounted(size_t) override {}
  bool failed = false;
};

// The whole run of the site builder over the list at `list_path`, into
// the current directory. True when every file was written.
bool RunProgram(const std::string& list_path) {
  tangocho::NamedWordList list(list_path, tangocho::ListNaming::kPath);
  SilentReporter reporter;
  tangocho::SiteSummary summary = tangocho::BuildSite(
      list, tangocho::OutputFolder(), tangocho::SiteOptions{}, reporter);
  return summary.list_read && !reporter.failed;
}

struct OutputBytes {
  std::string name;
  std::string bytes;
};

// Everything the benchmarks of one list length share, made once.
struct Fixture {
  TempDir dir;
  std::string list_path;
  std::string list;
  // The files of a run in the order the run writes them.
  std::vector<OutputBytes> files;
};

// The files a run over `list_path` leaves, read back from a scratch run.
// The list's entries are numbered 1 to `lines`, so every number has its
// own two pages and the order of writing is known.
std::vector<OutputBytes> FilesOfRun(const std::string& list_path,
                                    size_t lines) {
  WorkDir scratch;
  if (!RunProgram(list_path)) {
    throw std::runtime_error("the scratch run failed");
  }
  std::vector<std::string> names;
  for (size_t n = 1; n <= lines; ++n) {
    int32_t number = static_cast<int32_t>(n);
    names.push_back(
        tangocho::MakePageName(tangocho::kQuestionPageFormat, number).data());
    names.push_back(
        tangocho::MakePageName(tangocho::kAnswerPageFormat, number).data());
  }
  names.emplace_back(tangocho::kIndexPageName);
  names.emplace_back(tangocho::kStyleSheetName);

  auto listed = std::distance(fs::directory_iterator(scratch.path()),
                              fs::directory_iterator());
  if (static_cast<size_t>(listed) != names.size()) {
    throw std::runtime_error("the scratch run wrote other files");
  }
  std::vector<OutputBytes> files;
  for (const std::string& name : names) {
    if (!fs::is_regular_file(scratch.path() / name)) {
      throw std::runtime_error("the scratch run did not write " + name);
    }
    files.push_back({name, ReadFile(scratch.path() / name)});
  }
  return files;
}

const Fixture& FixtureFor(size_t lines) {
  static std::map<size_t, std::unique_ptr<Fixture>> fixtures;
  std::unique_ptr<Fixture>& fixture = fixtures[lines];
  if (!fixture) {
    fixture = std::make_unique<Fixture>();
    static const auto examples = tangocho_bench::ReadExampleEntries(
        TANGOCHO_EXAMPLES_DIR "/words.txt");
    fixture->list = tangocho_bench::MakeWordList(examples, lines);
    fixture->list_path = (fixture->dir.path() / "words.txt").string();
    std::ofstream(fixture->list_path, std::ios::binary) << fixture->list;
    fixture->files = FilesOfRun(fixture->list_path, lines);
  }
  return *fixture;
}

double Seconds(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

void CountPerEntry(benchmark::State& state, size_t lines) {
  state.counters["per_entry"] = benchmark::Counter(
      static_cast<double>(lines),
      benchmark::Counter::kIsIterationInvariantRate |
          benchmark::Counter::kInvert);
}

// One whole run over the fixture's list in a fresh directory. Returns the
// seconds it took, making and removing the directory left out.
double TimeSite(const Fixture& fixture) {
  WorkDir dir;
  Clock::time_point start = Clock::now();
  bool done = RunProgram(fixture.list_path);
  double seconds = Seconds(start, Clock::now());
  if (!done) throw std::runtime_error("a run failed");
  return seconds;
}

// Creates, writes with one call and closes each of `files`.
bool WriteFloor(const std::vector<OutputBytes>& files) {
  for (const OutputBytes& file : files) {
    int fd = open(file.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return false;
    ssize_t written = write(fd, file.bytes.data(), file.bytes.size());
    if (close(fd) != 0 || written != static_cast<ssize_t>(file.bytes.size())) {
      return false;
    }
  }
  return true;
}

// The fixture's files written bare in a fresh directory. Returns the
// seconds it took, making and removing the directory left out.
double TimeFloor(const Fixture& fixture) {
  WorkDir dir;
  Clock::time_point start = Clock::now();
  bool written = WriteFloor(fixture.files);
  double seconds = Seconds(start, Clock::now());
  if (!written) throw std::runtime_error("a file could not be written");
  return seconds;
}

void Site(benchmark::State& state) {
  size_t lines = static_cast<size_t>(state.range(0));
  const Fixture& fixture = FixtureFor(lines);
  for (auto _ : state) state.SetIterationTime(TimeSite(fixture));
  CountPerEntry(state, lines);
}

void Floor(benchmark::State& state) {
  size_t lines = static_cast<size_t>(state.range(0));
  const Fixture& fixture = FixtureFor(lines);
  for (auto _ : state) state.SetIterationTime(TimeFloor(fixture));
  CountPerEntry(state, lines);
}

// Site and Floor back to back in every iteration, taking turns at going
// first; the counter ratio is their summed times' quotient. On a shared
// machine the file system's speed drifts by a fifth and more from one
// second to the next, so Site/N and Floor/N, timed at different moments,
// can be apart by that much; a pair timed together sees the same moment.
void SiteOverFloor(benchmark::State& state) {
  size_t lines = static_cast<size_t>(state.range(0));
  const Fixture& fixture = FixtureFor(lines);
  double site = 0;
  double floor = 0;
  bool site_first = true;
  for (auto _ : state) {
    double site_time = 0;
    double floor_time = 0;
    if (site_first) {
      site_time = TimeSite(fixture);
      floor_time = TimeFloor(fixture);
    } else {
      floor_time = TimeFloor(fixture);
      site_time = TimeSite(fixture);
    }
    site_first = !site_first;
    site += site_time;
    floor += floor_time;
    state.SetIterationTime(site_time + floor_time);
  }
  state.counters["ratio"] = site / floor;
}

// The entries of a list, split as the page pass splits them; the entries'
// fields point into `lines`.
struct SplitList {
  std::vector<tangocho::Line> lines;
  std::vector<tangocho::WordEntry> entries;
  tangocho::NumberList numbers;
};

std::unique_ptr<SplitList> Split(const std::string& list) {
  auto split = std::make_unique<SplitList>();
  tangocho::LineSplitter splitter;
  auto keep = [&split](const tangocho::Line& line) {
    split->lines.push_back(line);
  };
  splitter.Feed(list, keep);
  splitter.Finish(keep);
  for (const tangocho::Line& read : split->lines) {
    split->entries.push_back(tangocho::SplitLine(read.text()));
    split->numbers.push_back(split->entries.back().number);
  }
  return split;
}

void Render(benchmark::State& state) {
  size_t lines = static_cast<size_t>(state.range(0));
  std::unique_ptr<SplitList> split = Split(FixtureFor(lines).list);
  std::string page;
  for (auto _ : state) {
    for (size_t k = 0; k < split->entries.size(); ++k) {
      const tangocho::WordEntry& entry = split->entries[k];
      page.clear();
      tangocho::RenderQuestionPage(entry, &page);
      benchmark::DoNotOptimize(page.data());
      page.clear();
      tangocho::RenderAnswerPage(
          entry, tangocho::NextEntryNumber(entry.number, k, split->numbers),
          &page);
      benchmark::DoNotOptimize(page.data());
    }
    page.clear();
    tangocho::RenderIndexHead(&page);
    tangocho::RenderIndexCells(split->numbers, 0, split->numbers.size(), &page);
    tangocho::RenderIndexTail(&page);
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  CountPerEntry(state, lines);
}

void ListLengths(benchmark::internal::Benchmark* b) {
  b->Arg(100)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Site)->Apply(ListLengths)->UseManualTime();
BENCHMARK(Floor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(Render)->Apply(ListLengths)->UseRealTime();
BENCHMARK(SiteOverFloor)->Apply(ListLengths)->UseManualTime();

// Seconds per entry of each benchmark that ran, by name, at one length.
using PerEntry = std::map<std::string, double>;

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The time per entry of `name` in microseconds, "-" when it did not run.
std::string Microseconds(const PerEntry& times, const std::string& name) {
  auto found = times.find(name);
  return found == times.end() ? "-" : Format("%.2f", found->second * 1e6);
}

// The console table, then for every list length the median time per entry
// of Site, Floor and Render, the median ratio of SiteOverFloor, and
// whether the two targets held: Site within 15 % of Floor at every length,
// and Site's time per entry within 25 % from the shortest list to the
// longest.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Colours on a terminal only, so a saved table reads as plain text.
  SummaryReporter()
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate &&
                    run.aggregate_name == "median";
      bool single = run.run_type == Run::RT_Iteration && run.repetitions == 1;
      if (!median && !single) continue;
      long lines = std::stol(run.run_name.args);
      lengths_.insert(lines);
      for (const auto& [name, counter] : run.counters) {
        if (name == "per_entry") {
          per_entry_[lines][run.run_name.function_name] = counter.value;
        } else if (name == "ratio") {
          ratio_[lines] = counter.value;
        }
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nMedians; time per entry in microseconds, Site/Floor from "
           "SiteOverFloor:\n"
        << Format("%8s %10s %10s %10s %11s\n", "N", "Site", "Floor", "Render",
                  "Site/Floor");
    for (long lines : lengths_) {
      const PerEntry& times = per_entry_[lines];
      std::string ratio =
          ratio_.count(lines) ? Format("%.3f", ratio_[lines]) : "-";
      out << Format("%8ld %10s %10s %10s %11s\n", lines,
                    Microseconds(times, "Site").c_str(),
                    Microseconds(times, "Floor").c_str(),
                    Microseconds(times, "Render").c_str(), ratio.c_str());
    }
    PrintRatioTarget(out);
    PrintFlatnessTarget(out);
    std::ifstream load("/proc/loadavg");
    std::string averages;
    if (std::getline(load, averages)) {
      out << "Load average at the end: " << averages << "\n";
    }
  }

 private:
  void PrintRatioTarget(std::ostream& out) const {
    if (ratio_.empty()) return;
    double worst = 0;
    for (const auto& [lines, ratio] : ratio_) worst = std::max(worst, ratio);
    out << Format("Site/Floor <= 1.15 at every N: %s (worst %.3f)\n",
                  worst <= 1.15 ? "held" : "NOT HELD", worst);
  }

  // Site's time per entry at the longest list against the shortest.
  void PrintFlatnessTarget(std::ostream& out) const {
    std::map<long, double> site;
    for (const auto& [lines, times] : per_entry_) {
      if (times.count("Site")) site[lines] = times.at("Site");
    }
    if (site.size() < 2) return;
    double change = site.rbegin()->second / site.begin()->second;
    bool flat = change <= 1.25 && change >= 1 / 1.25;
    out << Format("Site per entry flat within 25 %% from N = %ld to %ld: %s "
                  "(%+.1f %%)\n",
                  site.begin()->first, site.rbegin()->first,
                  flat ? "held" : "NOT HELD", (change - 1) * 100);
  }

  std::set<long> lengths_;
  std::map<long, PerEntry> per_entry_;
  std::map<long, double> ratio_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
