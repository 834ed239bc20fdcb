/*
 * Runs the selected benchmarks through a console reporter that also records each one's CPU time
 * per iteration in seconds, keyed by its registered name with arguments, then prints each
 * requested ratio from those times. A median aggregate wins over plain runs: once a name's median
 * is stored, later plain runs of that name no longer replace it.
 */
#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>

namespace bench {
namespace {

constexpr const char* kMedian = "median";

// Keeps each benchmark's CPU time per iteration in seconds: the median once the repetitions' aggregates
// arrive, the run itself until then.
class CpuTimeReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, as the library's own reporter is.
    CpuTimeReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    // Plain runs seen before any median overwrite one another, so without repetitions the last run
    // stands. Dividing by the unit's multiplier turns, say, 1500 microseconds into 0.0015 seconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = nameOf(run);
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == kMedian;
            const bool single = run.run_type == Run::RT_Iteration && !medians_.count(name);
            if (!median && !single) continue;
            seconds_[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) medians_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> seconds(const std::string& name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? std::nullopt : std::optional<double>(it->second);
    }

private:
    // Builds names such as "BoardTransfer/1", the form the Ratio entries use to find a time.
    static std::string nameOf(const Run& run) {
        const benchmark::BenchmarkName& n = run.run_name;
        return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
    }

    std::map<std::string, double> seconds_;
    std::set<std::string> medians_;
};

}  // namespace

int runAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    // Leftover flags end the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CpuTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        const auto measured = reporter.seconds(r.measured);
        const auto baseline = reporter.seconds(r.baseline);
        // A ratio is dropped when either side was filtered out or failed, or when the baseline is
        // not positive, so no division by zero occurs.
        if (!measured || !baseline || *baseline <= 0) continue;
        const double ratio = *measured / *baseline;
        if (r.aim)
            std::printf("%s: %.3g (aim: at most %g)\n", r.label.c_str(), ratio, *r.aim);
        else
            std::printf("%s: %.3g\n", r.label.c_str(), ratio);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
