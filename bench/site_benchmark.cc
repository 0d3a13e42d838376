// How close a run comes to the floor of writing its files, into a fresh
// folder and over the site of an earlier run.
//
//   Site/N           the whole build of a site (tangocho::BuildSite) into
//                    a fresh folder: both passes over a list of N lines,
//                    2 N + 2 files written.
//   Floor/N          the same files with the same final bytes, prepared in
//                    memory beforehand, each created with open(), written
//                    with one write() and closed with close(): the least
//                    any program can do to leave those files behind.
//   Rerun/N          the build over the site of the same list, already on
//                    disk: every file is left unchanged.
//   RerunChanged/N   the build over the site of a list whose every answer
//                    differs in bytes and length: every answer page
//                    changes, half to longer, half to shorter pages.
//   Render/N         the question, answer and index pages rendered into
//                    memory, no files.
//   ModernSite/N, ModernFloor/N
//                    the same for the modern pages (--pages=modern) of a
//                    list of Japanese words in Shift_JIS: the three passes,
//                    N + 22 files (3 more for every 500 entries past the
//                    first 500), and the floor of those.
//   ModernCsvSite/N, ModernCsvFloor/N
//                    the same for the same entries as a UTF-8 CSV.
//   SiteOverFloor/N, RerunOverFloor/N, RerunChangedOverFloor/N,
//   ModernSiteOverFloor/N, ModernCsvSiteOverFloor/N
//                    a Floor and the other case back to back, for their
//                    ratio.
//
// The time is taken by hand around the writing alone (site_runs.h); the
// disk is synced before every timed run. The time per entry is the
// counter per_entry; the summary after the table gives the medians and
// the ratios and says whether the targets held.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/question_page.h"
#include "navigation/next_link.h"
#include "site_runs.h"
#include "summary_reporter.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_splitter.h"

namespace {

using tangocho_bench::EarlierSite;
using tangocho_bench::FixtureFor;
using tangocho_bench::ListKind;
using tangocho_bench::SiteFixture;
using tangocho_bench::TimeFloor;
using tangocho_bench::TimeSite;

void CountPerEntry(benchmark::State& state, size_t lines) {
  state.counters["per_entry"] = benchmark::Counter(
      static_cast<double>(lines),
      benchmark::Counter::kIsIterationInvariantRate |
          benchmark::Counter::kInvert);
}

size_t Lines(const benchmark::State& state) {
  return static_cast<size_t>(state.range(0));
}

void Site(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  for (auto _ : state) state.SetIterationTime(TimeSite(fixture));
  CountPerEntry(state, fixture.lines);
}

void Floor(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  for (auto _ : state) state.SetIterationTime(TimeFloor(fixture));
  CountPerEntry(state, fixture.lines);
}

const SiteFixture& ModernFixture(const benchmark::State& state,
                                 ListKind list_kind) {
  return FixtureFor(Lines(state), tangocho::PageSetKind::kModern, list_kind);
}

void ModernSite(benchmark::State& state) {
  const SiteFixture& fixture = ModernFixture(state, ListKind::kJapanese);
  for (auto _ : state) state.SetIterationTime(TimeSite(fixture));
  CountPerEntry(state, fixture.lines);
}

void ModernFloor(benchmark::State& state) {
  const SiteFixture& fixture = ModernFixture(state, ListKind::kJapanese);
  for (auto _ : state) state.SetIterationTime(TimeFloor(fixture));
  CountPerEntry(state, fixture.lines);
}

void ModernCsvSite(benchmark::State& state) {
  const SiteFixture& fixture = ModernFixture(state, ListKind::kJapaneseCsv);
  for (auto _ : state) state.SetIterationTime(TimeSite(fixture));
  CountPerEntry(state, fixture.lines);
}

void ModernCsvFloor(benchmark::State& state) {
  const SiteFixture& fixture = ModernFixture(state, ListKind::kJapaneseCsv);
  for (auto _ : state) state.SetIterationTime(TimeFloor(fixture));
  CountPerEntry(state, fixture.lines);
}

void Rerun(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  EarlierSite earlier(fixture);
  for (auto _ : state) state.SetIterationTime(earlier.TimeRerun());
  CountPerEntry(state, fixture.lines);
}

void RerunChanged(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  EarlierSite earlier(fixture);
  for (auto _ : state) state.SetIterationTime(earlier.TimeChangedRerun());
  CountPerEntry(state, fixture.lines);
}

// Whether Floor goes first in the next iteration of the paired benchmark
// `pair` at `lines`. Kept across repetitions, as a long list has a single
// iteration in each.
bool& FloorGoesFirst(const std::string& pair, size_t lines) {
  static std::map<std::pair<std::string, size_t>, bool> turns;
  return turns.try_emplace({pair, lines}, true).first->second;
}

// A Floor and `timed` back to back in every iteration, taking turns at
// going first; the counter ratio is the quotient of their summed times. On
// a shared machine the file system's speed drifts by a fifth and more from
// one second to the next, so two benchmarks timed at different moments
// can be apart by that much; a pair timed together sees the same moment.
template <typename Timed>
void OverFloor(benchmark::State& state, const std::string& pair,
               const SiteFixture& fixture, Timed timed) {
  bool& floor_first = FloorGoesFirst(pair, fixture.lines);
  double timed_sum = 0;
  double floor_sum = 0;
  for (auto _ : state) {
    double timed_time = 0;
    double floor_time = 0;
    if (floor_first) {
      floor_time = TimeFloor(fixture);
      timed_time = timed();
    } else {
      timed_time = timed();
      floor_time = TimeFloor(fixture);
    }
    floor_first = !floor_first;
    timed_sum += timed_time;
    floor_sum += floor_time;
    state.SetIterationTime(timed_time + floor_time);
  }
  state.counters["ratio"] = timed_sum / floor_sum;
}

void SiteOverFloor(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  OverFloor(state, "SiteOverFloor", fixture,
            [&] { return TimeSite(fixture); });
}

void ModernSiteOverFloor(benchmark::State& state) {
  const SiteFixture& fixture = ModernFixture(state, ListKind::kJapanese);
  OverFloor(state, "ModernSiteOverFloor", fixture,
            [&] { return TimeSite(fixture); });
}

void ModernCsvSiteOverFloor(benchmark::State& state) {
  const SiteFixture& fixture = ModernFixture(state, ListKind::kJapaneseCsv);
  OverFloor(state, "ModernCsvSiteOverFloor", fixture,
            [&] { return TimeSite(fixture); });
}

void RerunOverFloor(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  EarlierSite earlier(fixture);
  OverFloor(state, "RerunOverFloor", fixture,
            [&] { return earlier.TimeRerun(); });
}

void RerunChangedOverFloor(benchmark::State& state) {
  const SiteFixture& fixture = FixtureFor(Lines(state));
  EarlierSite earlier(fixture);
  OverFloor(state, "RerunChangedOverFloor", fixture,
            [&] { return earlier.TimeChangedRerun(); });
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
  const SiteFixture& fixture = FixtureFor(Lines(state));
  std::unique_ptr<SplitList> split = Split(fixture.list);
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
    tangocho::RenderIndexHead({}, &page);
    tangocho::RenderIndexCells(split->numbers, 0, split->numbers.size(), &page);
    tangocho::RenderIndexTail(&page);
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  CountPerEntry(state, fixture.lines);
}

void ListLengths(benchmark::internal::Benchmark* b) {
  b->Arg(100)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

// The re-runs are measured at the lengths a user edits and runs again.
void RerunLengths(benchmark::internal::Benchmark* b) {
  b->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Site)->Apply(ListLengths)->UseManualTime();
BENCHMARK(Floor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(Rerun)->Apply(RerunLengths)->UseManualTime();
BENCHMARK(RerunChanged)->Apply(RerunLengths)->UseManualTime();
BENCHMARK(Render)->Apply(ListLengths)->UseRealTime();
BENCHMARK(SiteOverFloor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(ModernSite)->Apply(ListLengths)->UseManualTime();
BENCHMARK(ModernFloor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(ModernSiteOverFloor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(ModernCsvSite)->Apply(ListLengths)->UseManualTime();
BENCHMARK(ModernCsvFloor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(ModernCsvSiteOverFloor)->Apply(ListLengths)->UseManualTime();
BENCHMARK(RerunOverFloor)->Apply(RerunLengths)->UseManualTime();
BENCHMARK(RerunChangedOverFloor)->Apply(RerunLengths)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tangocho_bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
