// The strip on several monitors: it lives on the leftmost one, reveals itself only over that
// monitor's rows, is placed within them, and moves with the preferences window when the monitors
// change. With one monitor at 0, 0, or none told, every figure is the single screen's.
#include <gtest/gtest.h>

#include "StripFixture.h"
#include "host/LeftEdge.h"
#include "strip/StripLayout.h"

namespace marqel::test {
namespace {

// The fake host's caption buttons are 18 high; a monitor's full-screen client height is its work
// area less a title bar of 24 here.
constexpr int kTitleBar = 24;

FakeMonitor Monitor(int left, int top, int width, int height) {
  return FakeMonitor{{left, top, width, height}, height - kTitleBar};
}

using MonitorTest = StripFixture;

// The laptop at the left, 1024x600, beside a taller monitor, 1280x768, on its right.
void LaptopBesideATallerMonitor(FakeHost& host) {
  host.monitors = {Monitor(0, 0, 1024, 600), Monitor(1024, 0, 1280, 768)};
}

struct EdgeCase {
  const char* name;
  std::vector<FakeMonitor> monitors;
  TPoint pointer;
  bool reveals;
};

class EdgeOnMonitors : public StripFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeOnMonitors, CountsOnlyTheLeftMonitorsRows) {
  host.monitors = GetParam().monitors;
  TickAt(500, 300);  // the zero-high strip of the start-up hides
  ASSERT_FALSE(Form1->Visible());
  TickAt(GetParam().pointer.X, GetParam().pointer.Y);
  EXPECT_EQ(Form1->Visible(), GetParam().reveals);
}

const std::vector<FakeMonitor> kLaptopAndDesk = {Monitor(0, 0, 1024, 600), Monitor(1024, 0, 1280, 768)};
const std::vector<FakeMonitor> kLowLaptop = {Monitor(1024, 0, 1280, 768), Monitor(0, 168, 1024, 600)};
const std::vector<FakeMonitor> kLeftOfThePrimary = {Monitor(0, 0, 1024, 768), Monitor(-1280, 0, 1280, 1024)};

INSTANTIATE_TEST_SUITE_P(
    Touches, EdgeOnMonitors,
    ::testing::Values(EdgeCase{"laptop_rows", kLaptopAndDesk, {0, 575}, true},
                      EdgeCase{"below_the_laptops_client_height", kLaptopAndDesk, {0, 576}, false},
                      EdgeCase{"the_desks_left_column", kLaptopAndDesk, {1024, 300}, false},
                      EdgeCase{"low_laptop_top_row", kLowLaptop, {0, 168}, false},
                      EdgeCase{"low_laptop_below_its_top_row", kLowLaptop, {0, 169}, true},
                      EdgeCase{"low_laptop_last_row", kLowLaptop, {0, 168 + 575}, true},
                      EdgeCase{"low_laptop_past_its_client_height", kLowLaptop, {0, 168 + 576}, false},
                      EdgeCase{"left_of_the_primary_its_edge", kLeftOfThePrimary, {-1280, 300}, true},
                      EdgeCase{"left_of_the_primary_x_0", kLeftOfThePrimary, {0, 300}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A touch at (0, 590) used to place the strip at 531..650, below the laptop. Now the laptop's
// own rows bound it: 590 is past them, and a touch lower in them keeps the strip
// above the laptop's bottom by the caption button's figure.
TEST_F(MonitorTest, TheStripStaysOnTheShorterLeftMonitor) {
  LaptopBesideATallerMonitor(host);
  Form1->SetHeight(120);
  PlaceStrip(*Form1, 570, host);
  EXPECT_EQ(Form1->Top(), 576 - 120 + 18 + 2);
  PlaceStrip(*Form1, 300, host);
  EXPECT_EQ(Form1->Top(), 240);
}

TEST_F(MonitorTest, APlacementOnAMonitorBelowYZeroCountsFromItsTopRow) {
  host.monitors = kLowLaptop;
  Form1->SetHeight(200);
  PlaceStrip(*Form1, 168 + 5, host);
  EXPECT_EQ(Form1->Top(), 168 + 1);
  PlaceStrip(*Form1, 168 + 300, host);
  EXPECT_EQ(Form1->Top(), 168 + 200);
  PlaceStrip(*Form1, 168 + 560, host);
  EXPECT_EQ(Form1->Top(), 168 + 576 - 200 + 18 + 2);
}

// One monitor at 0, 0 whose client height is the screen's gives the figures of no monitors told.
TEST_F(MonitorTest, OneMonitorAtTheOriginGivesTheSingleScreensFigures) {
  for (int y : {5, 300, 471, 560}) {
    Form1->SetHeight(200);
    host.monitors.clear();
    PlaceStrip(*Form1, y, host);
    const int alone = Form1->Top();
    host.monitors = {FakeMonitor{{0, 0, 1024, 768}, host.fullScreenClientHeight}};
    PlaceStrip(*Form1, y, host);
    EXPECT_EQ(Form1->Top(), alone) << "pointer at y " << y;
  }
}

TEST_F(MonitorTest, ADockedStripLeftOfThePrimaryStandsAndHidesByThatMonitorsEdge) {
  AddExampleDrives();
  host.monitors = kLeftOfThePrimary;
  TickAt(500, 300);
  TickAt(-1280, 300);
  ASSERT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->Left(), -1280);
  const int right = -1280 + Form1->Width();
  TickAt(right, 300);
  EXPECT_TRUE(Form1->Visible()) << "its right edge is inside";
  TickAt(right + 1, 300);
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(MonitorTest, TheWindowsFollowTheLeftMonitorAtTheNextTick) {
  AddExampleDrives();
  host.monitors = kLowLaptop;
  TickAt(500, 300);
  EXPECT_EQ(Form2->Left(), 231);
  EXPECT_EQ(Form2->Top(), 147 + 168);
  Reveal(400);
  const int shownTop = Form1->Top();

  // The laptop goes away: the desk is the left monitor now.
  host.monitors = {Monitor(1024, 0, 1280, 768)};
  TickAt(1100, shownTop + 10);
  EXPECT_EQ(Form2->Left(), 1024 + 231);
  EXPECT_EQ(Form2->Top(), 147);
  EXPECT_EQ(Form1->Left(), 1024) << "the docked strip stands at the new left edge";
  TickAt(500, 300);
  EXPECT_FALSE(Form1->Visible()) << "x 500 is off the desk";
  TickAt(0, 300);
  EXPECT_FALSE(Form1->Visible()) << "the old edge reveals nothing";
  TickAt(1024, 300);
  EXPECT_TRUE(Form1->Visible());

  // It comes back at 0, 0: the preferences window is at its designed place again.
  host.monitors = kLaptopAndDesk;
  TickAt(1500, 300);
  EXPECT_EQ(Form2->Left(), 231);
  EXPECT_EQ(Form2->Top(), 147);
  EXPECT_EQ(Form1->Left(), 0);
}

TEST_F(MonitorTest, AFloatingStripStaysWhereItIsWhenTheMonitorsChange) {
  AddExampleDrives();
  TickAt(500, 300);
  Reveal(300);
  Form1->CheckBox1->SetChecked(true);
  Form1->SetLeft(600);
  host.monitors = {Monitor(1024, 0, 1280, 768)};
  Tick();
  EXPECT_EQ(Form1->Left(), 600);
  EXPECT_EQ(Form2->Left(), 1024 + 231);
}

}  // namespace
}  // namespace marqel::test
