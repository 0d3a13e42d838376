/*
 * Adds a closing summary to Google Benchmark's console output. As results arrive, the reporter
 * passes them on to the normal table and also keeps two counters, per_entry and ratio, filed by
 * list length and then by benchmark name. When the library finalizes the run, those stored figures
 * become one table and a line for each target that was measured. A benchmark left out by a filter
 * shows as a dash in the table, and a target without figures gets no line. Verdicts are text only
 * and do not alter the exit status.
 */
#include "summary_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace tangocho_bench {

namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Longer text is cut at 159 characters. A table row at its nominal widths takes 141 with its
  // newline, so widening columns soon calls for a larger buffer.
  char text[160];
  (void)std::snprintf(text, sizeof text, format, args...);
  return text;
}

// `values[name]` printed with `format`, "-" when that benchmark did not
// run at this length.
std::string Value(const std::map<std::string, double>& values,
                  const std::string& name, const char* format,
                  double scale = 1) {
  auto found = values.find(name);
  return found == values.end() ? "-" : Format(format, found->second * scale);
}

}  // namespace

// Colours on a terminal only, so a saved table reads as plain text.
SummaryReporter::SummaryReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions only the median aggregate is kept; a benchmark run once has no aggregate,
    // so its single result stands in. Taking the separate repetitions too would let one overwrite
    // another under the same key.
    bool median =
        run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    bool single = run.run_type == Run::RT_Iteration && run.repetitions == 1;
    if (!median && !single) continue;
    // The argument text must start with a number, as in "2000"; std::stol throws on a benchmark
    // registered without one.
    long lines = std::stol(run.run_name.args);
    lengths_.insert(lines);
    for (const auto& [name, counter] : run.counters) {
      if (name == "per_entry") {
        per_entry_[lines][run.run_name.function_name] = counter.value;
      } else if (name == "ratio") {
        ratio_[lines][run.run_name.function_name] = counter.value;
      }
    }
  }
}

void SummaryReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  PrintTable(out);
  PrintRatioTarget(out, "SiteOverFloor", "Site", "Floor", 1.15);
  PrintRatioTarget(out, "ModernSiteOverFloor", "ModernSite", "ModernFloor",
                   1.15);
  PrintRatioTarget(out, "ModernCsvSiteOverFloor", "ModernCsvSite",
                   "ModernCsvFloor", 1.15);
  PrintRatioTarget(out, "RerunOverFloor", "Rerun", "Floor", 0.8);
  PrintRatioTarget(out, "RerunChangedOverFloor", "RerunChanged", "Floor",
                   1.2);
  PrintFlatnessTarget(out);
  std::ifstream load("/proc/loadavg");
  std::string averages;
  if (std::getline(load, averages)) {
    out << "Load average at the end: " << averages << "\n";
  }
}

void SummaryReporter::PrintTable(std::ostream& out) {
  out << "\nMedians; time per entry in microseconds, the ratios from the "
         "paired benchmarks (XOverFloor):\n"
      << Format("%6s %7s %7s %7s %7s %9s %7s %7s %7s %7s | %10s %11s %12s "
                "%11s %9s\n",
                "N", "Site", "Floor", "Render", "Rerun", "Changed", "Modern",
                "M.Floor", "Csv", "C.Floor", "Site/Floor", "Rerun/Floor",
                "Changed/Fl.", "Modern/Fl.", "Csv/Fl.");
  for (long lines : lengths_) {
    // Indexing adds an empty map when a length has only ratios or only times, which makes the
    // missing cells dashes.
    const ByName& times = per_entry_[lines];
    const ByName& ratios = ratio_[lines];
    // The stored times are seconds, so 1e6 turns 0.0000125 into "12.50" microseconds.
    out << Format("%6ld %7s %7s %7s %7s %9s %7s %7s %7s %7s | %10s %11s %12s "
                  "%11s %9s\n",
                  lines, Value(times, "Site", "%.2f", 1e6).c_str(),
                  Value(times, "Floor", "%.2f", 1e6).c_str(),
                  Value(times, "Render", "%.2f", 1e6).c_str(),
                  Value(times, "Rerun", "%.2f", 1e6).c_str(),
                  Value(times, "RerunChanged", "%.2f", 1e6).c_str(),
                  Value(times, "ModernSite", "%.2f", 1e6).c_str(),
                  Value(times, "ModernFloor", "%.2f", 1e6).c_str(),
                  Value(times, "ModernCsvSite", "%.2f", 1e6).c_str(),
                  Value(times, "ModernCsvFloor", "%.2f", 1e6).c_str(),
                  Value(ratios, "SiteOverFloor", "%.3f").c_str(),
                  Value(ratios, "RerunOverFloor", "%.3f").c_str(),
                  Value(ratios, "RerunChangedOverFloor", "%.3f").c_str(),
                  Value(ratios, "ModernSiteOverFloor", "%.3f").c_str(),
                  Value(ratios, "ModernCsvSiteOverFloor", "%.3f").c_str());
  }
}

// Judges the worst length, since the limit must hold at all of them: 1.08, 1.17 and 1.12 against
// 1.15 give NOT HELD with the 1.17. The unrounded ratio is compared, so 1.1504 prints as 1.150 and
// still fails.
void SummaryReporter::PrintRatioTarget(std::ostream& out,
                                       const std::string& pair,
                                       const std::string& timed,
                                       const std::string& floor,
                                       double limit) {
  double worst = 0;
  long worst_lines = 0;
  for (const auto& [lines, ratios] : ratio_) {
    auto found = ratios.find(pair);
    if (found == ratios.end() || found->second <= worst) continue;
    worst = found->second;
    worst_lines = lines;
  }
  // Zero means that no length has a ratio for this pair.
  if (worst_lines == 0) return;
  // The medians' quotient, timed minutes apart, for comparison only.
  const ByName& times = per_entry_[worst_lines];
  std::string medians = "-";
  if (times.count(timed) && times.count(floor)) {
    medians = Format("%.3f", times.at(timed) / times.at(floor));
  }
  out << Format("%s/Floor <= %.2f at every N: %s (worst %.3f at N = %ld; "
                "from the medians %s)\n",
                timed.c_str(), limit, worst <= limit ? "held" : "NOT HELD",
                worst, worst_lines, medians.c_str());
}

// Site's time per entry at the longest list against the shortest.
void SummaryReporter::PrintFlatnessTarget(std::ostream& out) {
  std::map<long, double> site;
  for (const auto& [lines, times] : per_entry_) {
    if (times.count("Site")) site[lines] = times.at("Site");
  }
  if (site.size() < 2) return;
  double change = site.rbegin()->second / site.begin()->second;
  // The band is symmetric as a factor, 0.8 to 1.25: going from 10 to 12 microseconds holds at
  // +20.0 %, from 10 to 7.9 does not at -21.0 %. Lengths in between are not looked at.
  bool flat = change <= 1.25 && change >= 1 / 1.25;
  out << Format(
      "Site per entry flat within 25 %% from N = %ld to %ld: %s (%+.1f %%)\n",
      site.begin()->first, site.rbegin()->first, flat ? "held" : "NOT HELD",
      (change - 1) * 100);
}

}  // namespace tangocho_bench
