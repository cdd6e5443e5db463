// A million ticks of the strip on the fake host, through every path in turn: the docked strip
// revealed at the edge, its status lines refreshed, hidden again; the floating strip refilling
// every sixteenth tick; Tivrel pushing the pointer; and a failing Shift text whose repeats are
// held back. The drives, labels, memory figures and time change as it goes. The heap in use and
// the resident set must be as large at the end as after the first cycles.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "ProcessMemory.h"
#include "strip/StripFixture.h"

namespace marqel::test {
namespace {

constexpr int kTicks = 1000000;
constexpr int kWarmUpTicks = 20000;
constexpr int kReportEvery = 100000;
// Allowed growth from the warm-up to the end: far less than one leaked byte a tick would make.
constexpr std::uint64_t kHeapSlackBytes = 64 * 1024;
constexpr std::uint64_t kResidentSlackBytes = 1024 * 1024;

class MillionTickSoak : public StripFixture {
 protected:
  MillionTickSoak() {
    application.SetTitle("Marqel");
    host.memory = MemoryStatus{8ULL << 30, 3ULL << 30, 2ULL << 30, 1ULL << 30};
    SetView(3);
    SetStatusLines(true, true, true);
    Form2->SpinEdit1->SetValue(27);
    Form2->SpinEdit2->SetValue(2);
    ui::FormatSettings.LongTimeFormat = "hh:mm:ss AMPM";
    ui::FormatSettings.ShortDateFormat = "dd/mm/yyyy";
  }

  // The machine changes a little every cycle: sizes, a label's length, memory, the clock.
  void ChangeTheMachine(int cycle) {
    host.drives.clear();
    const int drives = 3 + cycle % 20;
    for (int i = 0; i < drives; ++i) {
      const char letter = static_cast<char>('C' + i);
      if (i == 1 && cycle % 3 == 0) {
        host.AddDrive(letter, FakeDrive{DriveType::CdRom, std::nullopt, std::nullopt});
        continue;
      }
      const std::uint64_t total = (std::uint64_t{1} << (30 + i % 10)) + 512 * std::uint64_t(cycle % 1000);
      const std::string label = std::string(1 + (cycle + i) % 32, static_cast<char>('A' + i));
      const DriveType type = i % 5 == 4 ? DriveType::Remote : DriveType::Fixed;
      host.AddDrive(letter, type, label, total / 3, total);
    }
    host.memory->AvailPhys = (1ULL << 30) + (std::uint64_t(cycle) << 12);
    host.memory->AvailPageFile = std::uint64_t(cycle % 4096) << 18;
    host.now = {2026 + cycle % 3, 1 + cycle % 12, 1 + cycle % 28, cycle % 24, cycle % 60, (cycle * 7) % 60};
  }

  void TickAt(int x, int y) {
    StripFixture::TickAt(x, y);
    ++ticks;
  }

  // Docked: touch the edge (above the full-screen client height, where the edge reveals), move
  // about inside the strip, leave it.
  void DockedRound(int cycle) {
    const int y = 100 + (cycle * 37) % 450;
    TickAt(600, y);
    TickAt(0, y);
    reveals += Form1->Visible() ? 1 : 0;
    for (int i = 0; i < 12; ++i) TickAt(5 + i * 9, y + (i % 3));
    statusRounds += Form1->Visible() ? 1 : 0;
    TickAt(700, y);
    hides += Form1->Visible() ? 0 : 1;
  }

  // Floating: the strip stays and refills every sixteenth tick wherever the pointer is.
  void FloatingRound(int cycle) {
    TickAt(0, 200 + cycle % 300);
    Click(*Form1->CheckBox1);
    for (int i = 0; i < 40; ++i) TickAt(300 + (i * 13) % 400, 100 + (i * 29) % 500);
    floatingRounds += Form1->Visible() ? 1 : 0;
    Click(*Form1->CheckBox1);
  }

  // Tivrel on: fast strides pushed on, slow ones left alone. It is off in the other rounds, so
// that their pointer goes where they put it.
  void TivrelRound() {
    Form2->CheckBox4->SetChecked(true);
    for (int i = 0; i < 20; ++i) TickAt(200 + (i % 2) * 300, 300 + (i % 4) * 40);
    for (int i = 0; i < 10; ++i) TickAt(400 + i * 3, 300);
    Form2->CheckBox4->SetChecked(false);
  }

  // A Shift text that fails: one report, its repeats held back while the box is open and after
  // it is closed, and a good text again.
  void FailingShiftRound() {
    ++failingRounds;
    Form2->CheckBox4->SetChecked(true);
    Form2->SpinEdit2->SetText("");
    for (int i = 0; i < 15; ++i) TickAt(200 + (i % 2) * 300, 300);
    widgets.DismissBox();
    for (int i = 0; i < 5; ++i) TickAt(200 + (i % 2) * 300, 300);
    Form2->SpinEdit2->SetValue(2);
    Form2->CheckBox4->SetChecked(false);
  }

  // What the fakes record for a test to read grows with every move and report: it is not the
  // program's memory, so it is let go.
  void ForgetWhatTheFakesRecorded() {
    host.moves.clear();
    host.moves.shrink_to_fit();
    widgets.boxes.clear();
    widgets.boxes.shrink_to_fit();
  }

  int ticks = 0;
  int reveals = 0;
  int statusRounds = 0;
  int hides = 0;
  int floatingRounds = 0;
  int pushes = 0;
  int failingRounds = 0;
  int reports = 0;
};

std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / 1048576.0);
  return text;
}

TEST_F(MillionTickSoak, KeepsItsMemoryFlatThroughEveryPath) {
  MemoryUse start{};
  int nextReport = kWarmUpTicks;
  int cycles = 0;
  for (int cycle = 0; ticks < kTicks; ++cycle, ++cycles) {
    ChangeTheMachine(cycle);
    DockedRound(cycle);
    if (cycle % 4 == 1) FloatingRound(cycle);
    TivrelRound();
    pushes += static_cast<int>(host.moves.size());
    if (cycle % 8 == 3) FailingShiftRound();
    reports += static_cast<int>(widgets.boxes.size());
    ForgetWhatTheFakesRecorded();
    ASSERT_FALSE(Form1->CheckBox1->Checked());

    if (ticks >= nextReport) {
      const MemoryUse now = CurrentMemoryUse();
      if (nextReport == kWarmUpTicks) start = now;
      std::printf("soak: %7d ticks  heap in use %llu bytes  resident %s\n", ticks, static_cast<unsigned long long>(now.heapInUseBytes),
                  Megabytes(now.residentBytes).c_str());
      nextReport = (ticks / kReportEvery + 1) * kReportEvery;
    }
  }
  const MemoryUse end = CurrentMemoryUse();
  std::printf("soak: %d ticks: %d reveals, %d rounds of status lines, %d hides, %d floating rounds, %d pushes, "
              "%d failing Shift rounds with %d reports\n",
              ticks, reveals, statusRounds, hides, floatingRounds, pushes, failingRounds, reports);
  std::printf("soak: heap in use %llu bytes after the warm-up, %llu at the end; resident %s and %s\n",
              static_cast<unsigned long long>(start.heapInUseBytes), static_cast<unsigned long long>(end.heapInUseBytes),
              Megabytes(start.residentBytes).c_str(), Megabytes(end.residentBytes).c_str());
  RecordProperty("heap_start_bytes", std::to_string(start.heapInUseBytes));
  RecordProperty("heap_end_bytes", std::to_string(end.heapInUseBytes));
  RecordProperty("resident_start_bytes", std::to_string(start.residentBytes));
  RecordProperty("resident_end_bytes", std::to_string(end.residentBytes));

  EXPECT_EQ(reveals, cycles);
  EXPECT_EQ(statusRounds, cycles) << "the revealed strip did not stay while the pointer was in it";
  EXPECT_EQ(hides, cycles);
  EXPECT_EQ(floatingRounds, (cycles + 2) / 4);
  EXPECT_EQ(failingRounds, (cycles + 4) / 8);
  EXPECT_GT(pushes, cycles);
  EXPECT_EQ(reports, failingRounds) << "each failing Shift text is reported once, its repeats held back";
  EXPECT_LE(end.heapInUseBytes, start.heapInUseBytes + kHeapSlackBytes) << "the heap grew";
  EXPECT_LE(end.residentBytes, start.residentBytes + kResidentSlackBytes) << "the resident set grew";
}

}  // namespace
}  // namespace marqel::test
