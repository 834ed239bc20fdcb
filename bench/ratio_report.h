#pragma once
// Runs a program's benchmarks and prints, after the table, the ratios between them that the program is
// there to show. Every ratio is taken from CPU times per iteration: the median of the repetitions when
// --benchmark_repetitions asks for several, else the one run.

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;       // what the ratio compares, in words
    std::string measured;    // the benchmark over the line (its name as registered, with its arguments)
    std::string baseline;    // the one under it
    std::optional<double> aim = std::nullopt;  // the most the ratio should be, where there is an aim
};

// Runs the benchmarks the command line selects, then prints one line per ratio whose two benchmarks ran.
// Returns the program's exit status.
int runAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace bench
