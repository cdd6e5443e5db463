// The strip hands its ticks to the host's edge watch while only a touch of the left edge could
// make a tick do anything, and takes them back at the touch as if it had ticked all along.
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

class EdgeWatch : public StripFixture {
 public:
  using StripFixture::Reveal;
  using StripFixture::TickAt;

 protected:
  EdgeWatch() {
    host.watchesLeftEdge = true;
    AddExampleDrives();
  }
  bool Watching() const { return static_cast<bool>(host.edgeTouched) && !Form1->Timer1->Enabled(); }
};

TEST_F(EdgeWatch, AHiddenDockedStripHandsItsTicksToTheWatchAndTheTimerRests) {
  TickAt(500, 300);
  ASSERT_TRUE(Watching());
  EXPECT_EQ(host.edgeWatchPeriod, std::chrono::milliseconds(100));
  const int reads = host.cursorReads;
  TickAt(0, 300);  // a tick of the resting timer is never delivered
  EXPECT_EQ(host.cursorReads, reads);
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(EdgeWatch, TheTouchRunsTheTickAtOnceAndTheCounterCountsTheTicksTheWatchStoodFor) {
  TickAt(500, 300);  // counter 1
  ASSERT_TRUE(Watching());
  host.pointer = {0, 300};
  host.TouchWatchedEdge(7);  // seven periods later: the ticks at counter 2..7, then this one
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form1->Timer1->Enabled());
  EXPECT_EQ(PhaseCounter, 8);
  EXPECT_EQ(Form1->Memo1->Lines().Count(), 5) << "the reveal filled the table";
  EXPECT_FALSE(host.edgeTouched) << "a shown strip ticks";
}

TEST_F(EdgeWatch, TheCounterWrapsOverALongWatch) {
  TickAt(500, 300);
  host.pointer = {0, 300};
  host.TouchWatchedEdge(16 * 40 + 3);
  EXPECT_EQ(PhaseCounter, 4);
}

TEST_F(EdgeWatch, APointerGoneFromTheEdgeByTheTickLeavesTheStripHiddenAndWatchedAgain) {
  TickAt(500, 300);
  host.pointer = {3, 300};
  host.TouchWatchedEdge(2);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(Watching());
}

TEST_F(EdgeWatch, AHostThatCannotWatchLeavesTheStripTicking) {
  host.watchesLeftEdge = false;
  TickAt(500, 300);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  TickAt(0, 300);
  EXPECT_TRUE(Form1->Visible());
}

// In each of these states a tick can do more than test the edge: the strip keeps its timer.
struct BusyCase {
  const char* name;
  void (*arrangeAndTick)(EdgeWatch&);
};

class TicksThatCanDoMore : public EdgeWatch, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(TicksThatCanDoMore, KeepTheTimer) {
  GetParam().arrangeAndTick(*this);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  EXPECT_FALSE(host.edgeTouched);
}

INSTANTIATE_TEST_SUITE_P(
    States, TicksThatCanDoMore,
    ::testing::Values(BusyCase{"StripShown",
                               [](EdgeWatch& t) {
                                 t.Reveal(300);
                                 t.TickAt(10, Form1->Top() + 20);
                               }},
                      BusyCase{"PreferencesOpen",
                               [](EdgeWatch& t) {
                                 Form2->SetVisible(true);
                                 t.TickAt(500, 300);
                               }},
                      BusyCase{"Floating",
                               [](EdgeWatch& t) {
                                 Form1->CheckBox1->SetChecked(true);
                                 t.TickAt(500, 300);
                               }},
                      BusyCase{"TivrelOn",
                               [](EdgeWatch& t) {
                                 Form2->CheckBox4->SetChecked(true);
                                 t.TickAt(500, 300);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marqel::test
