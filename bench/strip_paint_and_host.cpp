// The strip's work with what it really runs on, where the other benchmarks use null peers and
// the fake host: a status-line update with the Qt peers on Qt's offscreen platform, its paint
// included; and a floating strip's refresh of its table through the real Linux host (this
// machine's mounts, statvfs in the free-space helper process).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "host/linux/LinuxHost.h"
#include "prefs/Unit2.h"
#include "strip/Unit1.h"
#include "support/FakeHost.h"
#include "support/NullWidgetSet.h"
#include "support/UserActions.h"
#include "ui/Application.h"
#include "ui/qt/QtWidgetSet.h"

namespace marqel {
namespace {

constexpr std::uint64_t kMB = 1048576;

QApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "marqel_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> application = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform warns of every window feature it lacks, once per window change.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *application;
}

// One tick of a shown strip, then Qt paints what changed, as its event loop would next. The
// argument is how many status lines change: 2, the clock moves on a second and the memory
// figure changes; 1, only the memory line, as on nine ticks in ten. The page file's line stays.
void BM_StatusLineUpdateWithPaintQtOffscreen(benchmark::State& run) {
  const bool clockMoves = run.range(0) == 2;
  OffscreenApplication();
  test::FakeHost host;
  SetCurrentHost(&host);
  host.memory = MemoryStatus{16384 * kMB, 9000 * kMB, 20480 * kMB, 12000 * kMB};
  host.AddDrive('C', DriveType::Fixed, "SYSTEM", 1234 * kMB, 4095 * kMB);
  {
    ui::qt::QtWidgetSet widgets;
    ui::TApplication application(widgets);
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    for (ui::TCheckBox* line : {Form2->CheckBox1, Form2->CheckBox2, Form2->CheckBox3}) line->SetChecked(true);
    host.pointer = {0, 300};
    test::FireTimer(*Form1->Timer1);  // the reveal
    host.pointer = {10, Form1->Top() + 20};
    QApplication::processEvents();
    int second = 0;
    for (auto _ : run) {
      second = (second + 1) % 60;
      if (clockMoves) host.now.Second = second;
      host.memory->AvailPhys = (9000 + second) * kMB;
      test::FireTimer(*Form1->Timer1);
      QApplication::processEvents();
    }
  }
  SetCurrentHost(nullptr);
}
BENCHMARK(BM_StatusLineUpdateWithPaintQtOffscreen)->Arg(2)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floating strip's turn to refill its table: every letter asked through the Linux host.
// Refreshes are kept apart as the strip's are (1.6 s, here 60 ms outside the measure), so each
// one brings the drives up to date as the first query of a refresh does.
void BM_FloatingRefreshThroughTheLinuxHost(benchmark::State& run) {
  LinuxHost host;
  SetCurrentHost(&host);
  {
    test::NullWidgetSet widgets;
    ui::TApplication application(widgets);
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    Form2->RadioButton3->SetChecked(true);
    Form1->CheckBox1->SetChecked(true);  // floating
    for (auto _ : run) {
      run.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      PhaseCounter = 15;  // this tick's turn to refill
      run.ResumeTiming();
      test::FireTimer(*Form1->Timer1);
      benchmark::DoNotOptimize(Form1->Memo1->Lines().Count());
    }
  }
  SetCurrentHost(nullptr);
}
BENCHMARK(BM_FloatingRefreshThroughTheLinuxHost)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
}  // namespace marqel
