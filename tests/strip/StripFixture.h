// The program's two windows on null peers and the scripted host, as start-up builds them, but
// with the event loop left out: a test moves the pointer and fires the strip's ticks itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "prefs/Unit2.h"
#include "support/MemoryRegistry.h"
#include "strip/Unit1.h"
#include "support/FakeHost.h"
#include "support/NullWidgetSet.h"
#include "support/UserActions.h"
#include "ui/Application.h"
#include "ui/FormatSettings.h"

namespace marqel::test {

// The worked example that the strip's tests share: three drives, one of each kind of row (a fixed
// drive, a drive without a medium, a network share) with a gap at E. C is fixed "SYSTEM", D a
// CD-ROM without a disc, F a network share "DATA". C has 1 234 MB free of 4 095 MB, F 53 248 MB
// of 102 400 MB.
constexpr std::uint64_t kMB = 1048576;
constexpr std::uint64_t kSystemFree = 1234 * kMB;
constexpr std::uint64_t kSystemTotal = 4095 * kMB;
constexpr std::uint64_t kDataFree = 53248 * kMB;
constexpr std::uint64_t kDataTotal = 102400 * kMB;

class StripFixture : public ::testing::Test {
 protected:
  StripFixture() : StripFixture([](MemoryRegistry&) {}) {}
  // `storeSettings` writes to the registry before the preferences window loads from it.
  explicit StripFixture(const std::function<void(MemoryRegistry&)>& storeSettings) {
    SetCurrentHost(&host);
    SetCurrentRegistry(&registry);
    storeSettings(registry);
    application.CreateForm(Form1);
    application.CreateForm(Form2);
  }
  ~StripFixture() override {
    SetCurrentRegistry(nullptr);
    SetCurrentHost(nullptr);
    ui::FormatSettings = {};
  }

  void AddExampleDrives() {
    host.AddDrive('C', DriveType::Fixed, "SYSTEM", kSystemFree, kSystemTotal);
    host.AddDrive('D', FakeDrive{DriveType::CdRom, std::nullopt, std::nullopt});
    host.AddDrive('F', DriveType::Remote, "DATA", kDataFree, kDataTotal);
  }

  void Tick() { FireTimer(*Form1->Timer1); }
  void TickAt(int x, int y) {
    host.pointer = {x, y};
    Tick();
  }
  // The pointer touches the left edge of a hidden, docked strip.
  void Reveal(int y = 300) {
    ASSERT_FALSE(Form1->Visible());
    TickAt(0, y);
    ASSERT_TRUE(Form1->Visible()) << "the left edge did not reveal the strip";
  }

  void SetView(int view) {
    ui::TRadioButton* buttons[] = {Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3};
    for (int i = 0; i < 3; ++i) buttons[i]->SetChecked(i + 1 == view);
  }
  void SetStatusLines(bool memory, bool pageFile, bool timeDate) {
    Form2->CheckBox1->SetChecked(memory);
    Form2->CheckBox2->SetChecked(pageFile);
    Form2->CheckBox3->SetChecked(timeDate);
  }

  static std::vector<std::string> Rows(const ui::TMemo& memo) { return memo.Lines().Lines(); }

  NullWidgetSet widgets;
  FakeHost host;
  MemoryRegistry registry;  // the preferences window loads its defaults from it
  ui::TApplication application{widgets};
};

}  // namespace marqel::test
