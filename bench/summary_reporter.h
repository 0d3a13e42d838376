#ifndef TANGOCHO_BENCH_SUMMARY_REPORTER_H_
#define TANGOCHO_BENCH_SUMMARY_REPORTER_H_

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tangocho_bench {

// The console table, then for every list length the median time per entry
// of each benchmark with the counter per_entry (Site, Floor, Render,
// Rerun, RerunChanged, ModernSite, ModernFloor, ModernCsvSite,
// ModernCsvFloor) and the median counter ratio of each paired one
// (SiteOverFloor, RerunOverFloor, RerunChangedOverFloor,
// ModernSiteOverFloor, ModernCsvSiteOverFloor), and whether the targets
// held: at every length Site/Floor and both modern runs over their floors
// at most 1.15, Rerun/Floor at most 0.8 and RerunChanged/Floor at most
// 1.2, each from its paired benchmark; and Site's time per entry within
// 25 % from the shortest list to the longest. With a single repetition
// the one run stands for the median.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter();

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // Benchmark name to value, at one list length.
  using ByName = std::map<std::string, double>;

  void PrintTable(std::ostream& out);
  // The target on the ratio of the paired benchmark `pair`, which sets
  // `timed` against Floor.
  void PrintRatioTarget(std::ostream& out, const std::string& pair,
                        const std::string& timed, const std::string& floor,
                        double limit);
  void PrintFlatnessTarget(std::ostream& out);

  std::set<long> lengths_;
  std::map<long, ByName> per_entry_;  // seconds
  std::map<long, ByName> ratio_;
};

}  // namespace tangocho_bench

#endif  // TANGOCHO_BENCH_SUMMARY_REPORTER_H_
