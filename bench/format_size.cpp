// FormatSize on the figures the strip formats most: drive sizes in megabytes and memory in
// kilobytes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "format/FormatSize.h"

namespace marqel {
namespace {

void BM_FormatSizeMegabytesWithUnit(benchmark::State& run) {
  std::int64_t count = 55834574822;
  for (auto _ : run) {
    benchmark::DoNotOptimize(count);
    benchmark::DoNotOptimize(FormatSize(count, ScaleMegabytes, true));
  }
}
BENCHMARK(BM_FormatSizeMegabytesWithUnit);

void BM_FormatSizeKilobytes(benchmark::State& run) {
  std::int64_t count = 17179869184;
  for (auto _ : run) {
    benchmark::DoNotOptimize(count);
    benchmark::DoNotOptimize(FormatSize(count, ScaleKilobytes, false));
  }
}
BENCHMARK(BM_FormatSizeKilobytes);

}  // namespace
}  // namespace marqel
