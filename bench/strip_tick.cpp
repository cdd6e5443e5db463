// The strip's tick on each of its paths, with 24 drives (C to Z) on the fake host, which answers
// at once: what is measured is the program's own work. Where a path changes the state that
// chose it (a reveal shows the strip, a hide hides it), one setter puts it back inside the
// loop; that costs a small fraction of the tick.
#include <benchmark/benchmark.h>

#include <string>

#include "prefs/Unit2.h"
#include "support/MemoryRegistry.h"
#include "strip/Unit1.h"
#include "support/FakeHost.h"
#include "support/NullWidgetSet.h"
#include "support/UserActions.h"
#include "ui/Application.h"

namespace marqel {
namespace {

constexpr std::uint64_t kMB = 1048576;

// Both windows as start-up builds them, with every drive letter in use, all three status lines
// on and the widest view chosen.
class StripBench {
 public:
  StripBench() {
    SetCurrentHost(&host_);
    SetCurrentRegistry(&registry_);
    application_.CreateForm(Form1);
    application_.CreateForm(Form2);
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
      const DriveType type = letter % 5 == 0 ? DriveType::Remote : DriveType::Fixed;
      host_.AddDrive(letter, type, "VOLUME_" + std::string(1, letter), (1000 + letter) * kMB * 37,
                     (5000 + letter) * kMB * 91);
    }
    host_.memory = MemoryStatus{16384 * kMB, 9000 * kMB, 20480 * kMB, 12000 * kMB};
    Form2->RadioButton3->SetChecked(true);
    for (ui::TCheckBox* line : {Form2->CheckBox1, Form2->CheckBox2, Form2->CheckBox3}) line->SetChecked(true);
  }
  ~StripBench() {
    SetCurrentRegistry(nullptr);
    SetCurrentHost(nullptr);
  }

  test::FakeHost& host() { return host_; }
  void Tick() { test::FireTimer(*Form1->Timer1); }
  // A revealed, docked strip with the pointer resting on it.
  void RevealAt(int y) {
    host_.pointer = {0, y};
    Tick();
    host_.pointer = {10, y};
  }

 private:
  test::NullWidgetSet widgets_;
  test::FakeHost host_;
  MemoryRegistry registry_;
  ui::TApplication application_{widgets_};
};

void BM_StripTickRevealAndLayOut24Drives(benchmark::State& run) {
  StripBench bench;
  bench.host().pointer = {0, 300};
  for (auto _ : run) {
    Form1->SetVisible(false);
    bench.Tick();
  }
  if (Form1->Memo1->Lines().Count() != 26 || !Form1->Visible()) run.SkipWithError("the strip was not revealed");
}
BENCHMARK(BM_StripTickRevealAndLayOut24Drives);

void BM_StripTickFloatingRefill24Drives(benchmark::State& run) {
  StripBench bench;
  bench.RevealAt(300);
  Form1->CheckBox1->SetChecked(true);
  bench.host().pointer = {900, 700};
  for (auto _ : run) {
    PhaseCounter = 15;
    bench.Tick();
  }
  if (Form1->Memo1->Lines().Count() != 26) run.SkipWithError("the table was not refilled");
}
BENCHMARK(BM_StripTickFloatingRefill24Drives);

void BM_StripTickStatusLines(benchmark::State& run) {
  StripBench bench;
  bench.RevealAt(300);
  int second = 0;
  for (auto _ : run) {
    bench.host().now.Second = second;
    second = (second + 1) % 60;
    PhaseCounter = 0;
    bench.Tick();
  }
  if (Form1->Label4->Caption().empty() || !Form1->Visible()) run.SkipWithError("the status lines were not shown");
}
BENCHMARK(BM_StripTickStatusLines);

void BM_StripTickHide(benchmark::State& run) {
  StripBench bench;
  bench.RevealAt(300);
  bench.host().pointer = {900, 300};
  for (auto _ : run) {
    Form1->SetVisible(true);
    bench.Tick();
  }
  if (Form1->Visible()) run.SkipWithError("the strip was not hidden");
}
BENCHMARK(BM_StripTickHide);

void BM_StripTickHiddenAwayFromTheEdge(benchmark::State& run) {
  StripBench bench;
  bench.host().pointer = {500, 300};
  for (auto _ : run) bench.Tick();
  if (Form1->Visible()) run.SkipWithError("the strip was shown");
}
BENCHMARK(BM_StripTickHiddenAwayFromTheEdge);

}  // namespace
}  // namespace marqel
