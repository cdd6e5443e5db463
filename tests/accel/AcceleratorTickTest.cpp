// The accelerator as the strip's tick runs it: both windows on null peers, the fake host, the
// timer fired by hand and the error report as the user sees it.
#include <gtest/gtest.h>

#include <vector>

#include "strip/StripFixture.h"

namespace marqel {
// It must be inline: AcceleratorStepTest.cpp defines the same function in the same namespace, and
// linking both would otherwise clash.
inline void PrintTo(const TPoint& p, std::ostream* out) { *out << '(' << p.X << ", " << p.Y << ')'; }
}  // namespace marqel

namespace marqel::test {
namespace {

// The strip's fixture with Tivrel switched on at Sensitivity 27 and Shift 2.
class AcceleratorTickTest : public StripFixture {
 protected:
  AcceleratorTickTest() {
    application.SetTitle("Marqel");
    Form2->SpinEdit1->SetValue(27);
    Form2->SpinEdit2->SetValue(2);
    Form2->CheckBox4->SetChecked(true);
  }

  // This overload hides the base class's, so the call needs the qualified name.
  void TickAt(TPoint position) { StripFixture::TickAt(position.X, position.Y); }
};

// The reference is where the push ended, not where the user stopped: 572 is 10 px from 562, but
// measured from 540 it would be 32 and push again.
TEST_F(AcceleratorTickTest, AFastMotionIsCarriedOnAndASlowOneLeftAlone) {
  TickAt({500, 300});
  TickAt({540, 300});
  EXPECT_EQ(host.pointer, (TPoint{562, 300}));
  TickAt({572, 300});
  EXPECT_EQ(host.pointer, (TPoint{572, 300})) << "10 px from where the push put it is under the threshold";
  EXPECT_EQ(host.moves.size(), 1u);
  EXPECT_TRUE(widgets.boxes.empty());
}

TEST_F(AcceleratorTickTest, TheRestOfTheTickWorksWithWhereThePushPutThePointer) {
  // At 27 the motion of 25 below would not push. At 20 it does: -25 halves to -12, and with -2
  // makes -14, so 5 becomes -9 and is clamped to 0.
  Form2->SpinEdit1->SetValue(20);
  TickAt({30, 300});  // off the zero-height strip of the start-up: it hides
  ASSERT_FALSE(Form1->Visible());
  TickAt({5, 300});  // pushed by -14 onto the left edge
  EXPECT_EQ(host.pointer, (TPoint{0, 300}));
  EXPECT_TRUE(Form1->Visible()) << "the reveal saw the pointer at the edge, not at X 5";
}

TEST_F(AcceleratorTickTest, SwitchedOffItNeitherReadsTheFieldsNorMovesThePointer) {
  Form2->CheckBox4->SetChecked(false);
  // With the accelerator on, an empty shift would fail at the 40 px motion below and open a box.
  Form2->SpinEdit2->SetText("");
  TickAt({500, 300});
  TickAt({540, 300});
  EXPECT_TRUE(host.moves.empty());
  EXPECT_TRUE(widgets.boxes.empty());
}

TEST_F(AcceleratorTickTest, SwitchedOnAgainItDoesNotPushTheTravelWhileOff) {
  TickAt({100, 100});
  Form2->CheckBox4->SetChecked(false);
  TickAt({600, 100});
  Form2->CheckBox4->SetChecked(true);
  // This tick only takes the new reference at 600; the next one moves 40 px from it and is pushed
  // by 22.
  TickAt({600, 100});
  EXPECT_TRUE(host.moves.empty()) << "the first run after switching on takes the pointer as its reference";
  TickAt({640, 100});
  EXPECT_EQ(host.moves, (std::vector<TPoint>{{662, 100}}));
}

// The typed text itself counts. The reference follows to 450 although nothing was pushed, so the
// last motion is 151, just over 150.
TEST_F(AcceleratorTickTest, TheFieldsActAsTheUserTypesBeforeTheyAreClampedOrStored) {
  Type(*Form2->SpinEdit1, "150");
  Type(*Form2->SpinEdit2, "1.5");
  TickAt({300, 300});
  TickAt({450, 300});
  EXPECT_TRUE(host.moves.empty()) << "150 px is not over a threshold of 150";
  TickAt({601, 300});
  EXPECT_EQ(host.moves, (std::vector<TPoint>{{677, 300}})) << "half 75 and 1.5 make 76.5, rounded to 76";
}

TEST_F(AcceleratorTickTest, TheShiftIsReadWithTheUsersDecimalSeparator) {
  ui::FormatSettings.DecimalSeparator = ',';
  Type(*Form2->SpinEdit2, "1,5");
  TickAt({500, 300});
  TickAt({544, 300});
  EXPECT_EQ(host.pointer, (TPoint{568, 300})) << "half 22 and 1,5 make 23.5, rounded to 24";
}

// The constructor's tick takes (500, 300) as the reference. It needs no shift, so the empty field
// causes no report yet.
class EmptyShiftTest : public AcceleratorTickTest {
 protected:
  EmptyShiftTest() {
    Form2->SpinEdit2->SetText("");
    TickAt({500, 300});
  }
};

TEST_F(EmptyShiftTest, AtRestNothingIsReported) {
  TickAt({510, 300});
  TickAt({510, 290});
  EXPECT_TRUE(widgets.boxes.empty());
  EXPECT_TRUE(host.moves.empty());
}

// Both axes move 40 px, but the failure on X ends the step before Y, hence a single box. The
// report adds the full stop to the exception's text.
TEST_F(EmptyShiftTest, InMotionThePushFailsWithOneReportAndTheTickGoesOn) {
  const std::int32_t phaseBefore = PhaseCounter;
  TickAt({540, 260});
  ASSERT_EQ(widgets.boxes.size(), 1u);
  EXPECT_EQ(widgets.boxes[0].text, "Invalid variant type conversion.");
  EXPECT_EQ(widgets.boxes[0].caption, "Marqel");
  EXPECT_TRUE(host.moves.empty());
  EXPECT_EQ(PhaseCounter, phaseBefore + 1) << "the rest of the tick still runs";
  EXPECT_EQ(TivrelState.LastPointerPos, (TPoint{500, 300}));
}

// The reference stays at 500 while the push fails, so all ten ticks fail again, and only the first
// is reported.
TEST_F(EmptyShiftTest, TheSameFailureTickAfterTickIsReportedOnce) {
  for (int tick = 0; tick < 5; ++tick) TickAt({540, 300});
  EXPECT_EQ(widgets.boxes.size(), 1u) << "while the box is on screen";
  widgets.DismissBox();
  for (int tick = 0; tick < 5; ++tick) TickAt({540 + tick, 300});
  EXPECT_EQ(widgets.boxes.size(), 1u) << "after the box was closed, while the text and the failure stay";
  EXPECT_TRUE(host.moves.empty());
}

// The report is held back per failing text: "-" differs from "" and opens a second box, and its
// repeat on the next tick does not.
TEST_F(EmptyShiftTest, AChangedShiftTextIsReportedAgain) {
  TickAt({540, 300});
  widgets.DismissBox();
  Type(*Form2->SpinEdit2, "-");
  TickAt({540, 300});
  TickAt({540, 300});
  EXPECT_EQ(widgets.boxes.size(), 2u) << "a lone sign is a new failure";
}

// The box is modal: the field cannot be edited under it, so no good tick can clear the failure
// while the box is up, and the same failure stays held back once it is closed.
TEST_F(EmptyShiftTest, TheFieldTakesNoTypingWhileTheBoxIsOpen) {
  TickAt({540, 300});
  // Had the field taken the 2, the next tick would push the pointer to 562 and clear the failure.
  Type(*Form2->SpinEdit2, "2");
  EXPECT_EQ(Form2->SpinEdit2->Text(), "");
  TickAt({540, 300});
  EXPECT_EQ(widgets.boxes.size(), 1u) << "one box at a time";
  widgets.DismissBox();
  TickAt({540, 300});
  EXPECT_EQ(widgets.boxes.size(), 1u) << "the failure never cleared";
  EXPECT_TRUE(host.moves.empty());
}

TEST_F(EmptyShiftTest, ANumberAgainPushesAndTheNextFailureIsReported) {
  TickAt({540, 300});
  widgets.DismissBox();
  Type(*Form2->SpinEdit2, "2");
  TickAt({540, 300});
  EXPECT_EQ(host.moves, (std::vector<TPoint>{{562, 300}})) << "measured from the reference kept while failing";
  Form2->SpinEdit2->SetText("");
  // 40 px from 562, so the push fails again. The good push in between cleared the first failure,
  // so the same empty text is reported anew.
  TickAt({602, 300});
  EXPECT_EQ(widgets.boxes.size(), 2u);
}

}  // namespace
}  // namespace marqel::test
