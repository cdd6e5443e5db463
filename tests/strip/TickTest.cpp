// The tick's decision between refreshing, hiding and refreshing the status lines.
#include <gtest/gtest.h>

#include <stdexcept>

#include "StripFixture.h"

namespace marqel::test {
namespace {

using TickTest = StripFixture;

struct RevealCase {
  const char* name;
  TPoint pointer;
  bool preferencesOpen;
  bool reveals;
};

class RevealEdges : public StripFixture, public ::testing::WithParamInterface<RevealCase> {};

// The fake screen's full-screen client height is 570.
TEST_P(RevealEdges, TheLeftEdgeRevealsOnlyStrictlyBetweenTopAndClientHeightWithThePreferencesClosed) {
  const RevealCase& c = GetParam();
  AddExampleDrives();
  Form2->SetVisible(c.preferencesOpen);
  TickAt(c.pointer.X, c.pointer.Y);
  EXPECT_EQ(Form1->Visible(), c.reveals);
  EXPECT_EQ(Form1->Memo1->Lines().Count(), c.reveals ? 5 : 0) << "the table is filled only on a reveal";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RevealEdges,
    ::testing::Values(RevealCase{"TopCorner", {0, 0}, false, false}, RevealCase{"JustBelowTop", {0, 1}, false, true},
                      RevealCase{"Middle", {0, 300}, false, true},
                      RevealCase{"LastRowAboveClientHeight", {0, 569}, false, true},
                      RevealCase{"AtClientHeight", {0, 570}, false, false},
                      RevealCase{"OnePixelRight", {1, 300}, false, false},
                      RevealCase{"AboveTheScreen", {0, -5}, false, false},
                      RevealCase{"PreferencesOpen", {0, 300}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HideCase {
  const char* name;
  int dx;  // from the strip's right edge (its width)
  int dy;  // from the strip's top
  bool fromBottom;  // dy from the bottom edge instead
  bool hides;
};

class HideEdges : public StripFixture, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideEdges, TheStripsEdgesCountAsInside) {
  const HideCase& c = GetParam();
  AddExampleDrives();
  Reveal(300);
  const int width = Form1->Width();
  const int y = (c.fromBottom ? Form1->Top() + Form1->Height() : Form1->Top()) + c.dy;
  TickAt(width + c.dx, y);
  EXPECT_EQ(Form1->Visible(), !c.hides);
}

INSTANTIATE_TEST_SUITE_P(Cases, HideEdges,
                         ::testing::Values(HideCase{"RightEdge", 0, 10, false, false},
                                           HideCase{"PastRightEdge", 1, 10, false, true},
                                           HideCase{"TopEdge", -10, 0, false, false},
                                           HideCase{"AboveTop", -10, -1, false, true},
                                           HideCase{"BottomEdge", -10, 0, true, false},
                                           HideCase{"BelowBottom", -10, 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickTest, AfterStartUpTheZeroHighStripHidesAtTheFirstTickAwayFromItThenTheEdgeRevealsIt) {
  AddExampleDrives();
  Form1->SetVisible(true);  // as the run step shows it
  ASSERT_EQ(Form1->BoundsRect(), (ui::TRect{0, 118, 145, 0}));
  TickAt(0, 300);
  EXPECT_FALSE(Form1->Visible()) << "the shown strip blocks the reveal, and the pointer is off it";
  EXPECT_EQ(Form1->Memo1->Lines().Count(), 0);
  TickAt(0, 300);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(PhaseCounter, 2);
}

TEST_F(TickTest, AFailedPointerReadCountsAsTheTopLeftCorner) {
  AddExampleDrives();
  host.pointer = {0, 300};
  host.cursorReadFails = true;
  Tick();
  EXPECT_FALSE(Form1->Visible()) << "(0, 0) does not reveal";
  host.cursorReadFails = false;
  Reveal(300);
  host.cursorReadFails = true;
  Tick();
  EXPECT_FALSE(Form1->Visible()) << "(0, 0) lies above the placed strip";
}

TEST_F(TickTest, TheStatusLinesAreFilledFromTheTickAfterTheReveal) {
  AddExampleDrives();
  SetStatusLines(true, true, true);
  host.memory = MemoryStatus{32 * kMB, 12 * kMB, 0, 0};
  Reveal(300);
  EXPECT_EQ(Form1->Label2->Caption(), "");
  EXPECT_EQ(host.memoryQueries, 1) << "the layout's own, for the lines' widest texts";
  TickAt(10, 300);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 12 288/32 768");
  EXPECT_EQ(host.memoryQueries, 2);
  EXPECT_EQ(Form1->Memo1->Lines().Count(), 5) << "a shown strip is not refilled";
  EXPECT_EQ(host.volumeQueries, 3) << "only the reveal asked for the labels";
}

TEST_F(TickTest, AHiddenStripDoesNothingWhileThePointerIsAwayFromTheEdge) {
  AddExampleDrives();
  for (int i = 0; i < 20; ++i) TickAt(500, 300);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(host.driveTypeQueries + host.memoryQueries, 0);
}

TEST_F(TickTest, PhaseCounterWrapsToZeroOnEverySixteenthTick) {
  std::vector<int> phases;
  for (int i = 0; i < 33; ++i) {
    TickAt(500, 300);
    phases.push_back(PhaseCounter);
  }
  EXPECT_EQ(phases[0], 1);
  EXPECT_EQ(phases[14], 15);
  EXPECT_EQ(phases[15], 0);
  EXPECT_EQ(phases[16], 1);
  EXPECT_EQ(phases[31], 0);
}

// Floating: the table is refilled only when the counter wraps; no layout, no placement, no hiding.
TEST_F(TickTest, AFloatingStripRefillsItsTableOnlyWhenTheCounterWrapsToZero) {
  AddExampleDrives();
  SetView(1);
  Reveal(300);
  Click(*Form1->CheckBox1);
  ASSERT_TRUE(Form1->Visible());
  const ui::TRect floatingBounds = Form1->BoundsRect();
  const int refillsBefore = host.volumeQueries;
  host.drives['C'].Label = "RENAMED";
  host.AddDrive('E', DriveType::Fixed, "EXTRA", 1000 * kMB, 2000 * kMB);

  std::vector<int> refillPhases;
  for (int i = 0; i < 40; ++i) {
    const int queries = host.volumeQueries;
    TickAt(900, 700);  // far from the strip: a floating strip never hides
    ASSERT_TRUE(Form1->Visible());
    if (host.volumeQueries != queries) refillPhases.push_back(PhaseCounter);
  }
  EXPECT_EQ(refillPhases, (std::vector<int>{0, 0})) << "one refill per sixteen ticks";
  EXPECT_GT(host.volumeQueries, refillsBefore);
  EXPECT_EQ(Rows(*Form1->Memo1),
            (std::vector<std::string>{"C:RENAMED", "D: (no disk)", "E:EXTRA", "--F:DATA", "", "Total(Locally):"}));
  EXPECT_EQ(Form1->BoundsRect(), floatingBounds) << "a floating strip is neither laid out nor placed";
  EXPECT_EQ(Form1->Memo1->Height(), 13 * 5 + 13) << "the columns keep the last docked layout";
}

TEST_F(TickTest, AFloatingStripRefreshesItsStatusLinesOnTheOtherTicks) {
  AddExampleDrives();
  SetStatusLines(true, false, false);
  Reveal(300);
  Click(*Form1->CheckBox1);
  while (PhaseCounter != 15) TickAt(900, 700);
  host.memory = MemoryStatus{32 * kMB, 12 * kMB, 0, 0};
  const int queries = host.memoryQueries;
  TickAt(900, 700);  // the wrap: the table is refilled, the status lines are not
  EXPECT_EQ(host.memoryQueries, queries);
  EXPECT_NE(Form1->Label2->Caption(), "Mem(KB): 12 288/32 768");
  TickAt(900, 700);
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 12 288/32 768");
}

class TivrelInTheTick : public StripFixture {
 protected:
  void SwitchOn(const std::string& shiftText) {
    Form2->SpinEdit1->SetValue(27);
    Paste(*Form2->SpinEdit2, shiftText);
    Form2->CheckBox4->SetChecked(true);
  }
};

// The accelerator carries the pointer on to the edge, and the tick decides on where it ended.
TEST_F(TivrelInTheTick, TheRestOfTheTickUsesThePositionAfterThePush) {
  AddExampleDrives();
  SwitchOn("1");
  TickAt(100, 300);
  TickAt(20, 300);  // 80 pixels left: pushed a further 41, onto the screen's edge
  EXPECT_EQ(host.pointer, (TPoint{0, 300}));
  EXPECT_TRUE(Form1->Visible()) << "the pushed pointer touches the left edge";
}

// A Shift text that holds no number fails every push while the pointer stays far from the saved
// reference. The failure is reported once and the strip keeps working around it: it is revealed,
// fills its status lines, hides, and "X" still ends the program.
TEST_F(TivrelInTheTick, ABadShiftTextIsReportedOnceAndTheStripKeepsWorking) {
  AddExampleDrives();
  SetStatusLines(true, false, false);
  SwitchOn("abc");
  TickAt(500, 300);  // the first run only takes its reference
  ASSERT_EQ(PhaseCounter, 1);
  TickAt(0, 300);  // a push is due and its Shift text holds no number
  EXPECT_EQ(PhaseCounter, 2) << "the failing tick still advances the counter";
  EXPECT_TRUE(Form1->Visible()) << "the failing tick still tests the reveal";
  ASSERT_EQ(widgets.boxes.size(), 1u);
  EXPECT_EQ(widgets.boxes[0].text, "Invalid variant type conversion.");
  widgets.DismissBox();

  host.memory = MemoryStatus{32 * kMB, 12 * kMB, 0, 0};
  TickAt(5, 300);  // still failing, inside the shown strip
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 12 288/32 768") << "the status lines follow";
  TickAt(Form1->Width() + 50, 300);
  EXPECT_FALSE(Form1->Visible()) << "the pointer left the strip";
  TickAt(0, 300);
  EXPECT_TRUE(Form1->Visible()) << "revealed again";
  EXPECT_TRUE(host.moves.empty()) << "nothing was pushed";
  EXPECT_EQ(TivrelState.LastPointerPos, (TPoint{500, 300})) << "the reference stays where it was";
  EXPECT_EQ(widgets.boxes.size(), 1u) << "the same failure is not reported again";

  Click(*Form1->Button1);
  EXPECT_TRUE(application.Terminated()) << "\"X\" is reachable";
}

// In floating mode the table is still refilled on every sixteenth tick while Tivrel fails.
TEST_F(TivrelInTheTick, AFloatingStripIsRefilledWhileABadShiftTextFails) {
  AddExampleDrives();
  Reveal(300);
  Click(*Form1->CheckBox1);
  SwitchOn("");
  TickAt(900, 300);
  const int queries = host.volumeQueries;
  for (int tick = 0; tick < 16; ++tick) TickAt(200, 300);
  EXPECT_GT(host.volumeQueries, queries);
  EXPECT_EQ(widgets.boxes.size(), 1u);
}

TEST_F(TivrelInTheTick, SwitchedOffItLeavesThePointerAloneAndClearsThePositionSavedFlag) {
  SwitchOn("1");
  TickAt(100, 300);
  ASSERT_NE(Form1->Tag(), 0);
  Form2->CheckBox4->SetChecked(false);
  TickAt(500, 300);
  EXPECT_EQ(Form1->Tag(), 0);
  EXPECT_TRUE(host.moves.empty());
}

// A host that fails inside the tick: the rest of the tick is skipped and the error is reported.
class FailingVolumeHost : public FakeHost {
 public:
  std::optional<std::string> GetVolumeInformationA(std::string_view) override {
    throw std::runtime_error("The device is not ready");
  }
};

TEST(TickErrors, AnErrorInsideTheTickEndsItAndGoesToTheReport) {
  NullWidgetSet widgets;
  FailingVolumeHost host;
  host.AddDrive('C', DriveType::Fixed, "SYSTEM", kSystemFree, kSystemTotal);
  MemoryRegistry registry;
  SetCurrentHost(&host);
  SetCurrentRegistry(&registry);
  {
    ui::TApplication application{widgets};
    application.SetTitle("Marqel");
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    host.pointer = {0, 300};
    FireTimer(*Form1->Timer1);
    EXPECT_FALSE(Form1->Visible()) << "the strip is not shown after a failed refresh";
    EXPECT_FALSE(Form1->Memo1->Visible()) << "the columns stay hidden, as the tick left them";
    ASSERT_EQ(widgets.boxes.size(), 1u);
    EXPECT_EQ(widgets.boxes[0].text, "The device is not ready.");
    EXPECT_EQ(widgets.boxes[0].caption, "Marqel");
  }
  SetCurrentRegistry(nullptr);
  SetCurrentHost(nullptr);
}

}  // namespace
}  // namespace marqel::test
