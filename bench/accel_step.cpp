// One accelerator step that pushes the pointer on both axes, on the fake host.
#include <benchmark/benchmark.h>

#include "accel/Accelerator.h"
#include "support/FakeHost.h"
#include "ui/Component.h"

namespace marqel {
namespace {

void BM_AcceleratorStepPushingBothAxes(benchmark::State& run) {
  test::FakeHost host;
  host.moves.reserve(2);
  AcceleratorState state;
  ui::TComponent strip(nullptr);
  strip.SetTag(1);
  const std::string shift = "2";
  for (auto _ : run) {
    state.LastPointerPos = {500, 300};
    host.pointer = {540, 260};
    host.moves.clear();
    TPoint sample = host.pointer;
    AcceleratorStep(host, state, strip, 27, shift, sample);
    benchmark::DoNotOptimize(sample);
  }
  if (host.pointer != TPoint{562, 238}) run.SkipWithError("the pointer did not end at (562, 238)");
}
BENCHMARK(BM_AcceleratorStepPushingBothAxes);

}  // namespace
}  // namespace marqel
