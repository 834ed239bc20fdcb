#pragma once
// The physical baseline the drawing benchmarks compare with: one memcpy of a whole picture.

#include <benchmark/benchmark.h>

#include <cstring>

#include "toolkit/picture.h"

namespace bench {

inline void memcpyWholePicture(benchmark::State& state, int width, int height) {
    const toolkit::Picture source(width, height, 0x336633);
    toolkit::Picture target(width, height);
    const std::size_t bytes = source.pixels().size() * sizeof(toolkit::Pixel);
    for (auto _ : state) {
        std::memcpy(target.row(0), source.row(0), bytes);
        benchmark::DoNotOptimize(target.row(0));
        benchmark::ClobberMemory();
    }
}

}  // namespace bench
