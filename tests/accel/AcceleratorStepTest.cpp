// The accelerator step on the fake host, whose screen (1024 x 768) clamps the pointer. Each case
// starts from a run that has taken the first position as its reference, moves the pointer as the
// user would within one tick and runs the step once more.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "accel/Accelerator.h"
#include "accel/VariantConversion.h"
#include "support/FakeHost.h"
#include "ui/FormatSettings.h"

namespace marqel {
// Lets GoogleTest print a failing point readably, as (562, 300).
inline void PrintTo(const TPoint& p, std::ostream* out) { *out << '(' << p.X << ", " << p.Y << ')'; }
}  // namespace marqel

namespace marqel::test {
namespace {

class AcceleratorTest : public ::testing::Test {
 protected:
  // The separator is global to the program, so a case that sets a comma must put the old one back,
  // or later tests would read their shifts with it.
  ~AcceleratorTest() override { ui::FormatSettings.DecimalSeparator = savedSeparator_; }

  // The run on the tick at which the pointer is at `position`; returns the sample it leaves.
  TPoint Run(TPoint position) {
    host.pointer = position;
    // The step takes the sample by reference and may replace it with the position read back after
    // a push, so the caller gets the changed copy.
    TPoint sample = position;
    AcceleratorStep(host, state, strip, sensitivity, shift, sample);
    return sample;
  }

  // A first run at `from` (the reference), then the run after the user moved to `to`.
  TPoint Move(TPoint from, TPoint to) {
    Run(from);
    // Only the pushes of the second run are left to compare.
    host.moves.clear();
    return Run(to);
  }

  FakeHost host;
  // Kept between runs: it holds the reference position that the next run measures from.
  AcceleratorState state;
  // Its Tag tells the step whether a reference exists: 0 before the first run and after switching
  // off, 1 once a run has taken the pointer.
  ui::TComponent strip{nullptr};
  // The threshold in pixels, tested on each axis by itself: the motion must be greater, so 27 does
  // not push and 28 does.
  std::int32_t sensitivity = 27;
  // Text rather than a number, because the step converts it itself, and only when an axis is to be
  // pushed.
  std::string shift = "2";

 private:
  char savedSeparator_ = ui::FormatSettings.DecimalSeparator;
};

// One row of the tables below. An empty moves list means that no push may be asked for; two
// entries mean that X was pushed first and Y after it.
struct MotionCase {
  const char* name;
  TPoint from;
  TPoint to;
  std::int32_t sensitivity;
  const char* shift;
  char separator;
  std::vector<TPoint> moves;  // as asked of the system, before it keeps the pointer on the screen
  TPoint end;                 // where the pointer is, the sample and the reference afterwards
};

void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.name; }

class MotionCases : public AcceleratorTest, public ::testing::WithParamInterface<MotionCase> {};

// The push on an axis is half its motion, cut toward zero, plus the shift in the direction of the
// motion, rounded to a whole pixel. It is added to where the pointer already is: 40 to the right
// gives 20 + 2 = 22, so 540 becomes 562.
TEST_P(MotionCases, PushAndReference) {
  const MotionCase& c = GetParam();
  sensitivity = c.sensitivity;
  shift = c.shift;
  ui::FormatSettings.DecimalSeparator = c.separator;

  const TPoint sample = Move(c.from, c.to);

  // The requests and the outcome are checked apart, because the screen may clamp:
  // ClampedAtTheLeftEdge moves by -500, is pushed by -250 - 2 = -252, asks for -152 and ends at 0.
  EXPECT_EQ(host.moves, c.moves);
  EXPECT_EQ(host.pointer, c.end);
  EXPECT_EQ(sample, c.end) << "the tick goes on with the position read after the pushes";
  EXPECT_EQ(state.LastPointerPos, c.end) << "the next run measures from where the pointer ended";
}

// Left41 shows the cut toward zero: -41 halves to -20, not -21, and with -2 gives 459 - 22 = 437.
// YPushStartsFromTheClampedX shows that the pointer is read between the axes: X asks for 1020 + 12
// = 1032 and stops at 1023, and the Y push of 15 + 2 = 17 then starts from (1023, 330).
INSTANTIATE_TEST_SUITE_P(
    Defaults, MotionCases,
    ::testing::Values(
        MotionCase{"Right40", {500, 300}, {540, 300}, 27, "2", '.', {{562, 300}}, {562, 300}},
        MotionCase{"Left41HalvesTowardZero", {500, 300}, {459, 300}, 27, "2", '.', {{437, 300}}, {437, 300}},
        MotionCase{"Right41", {500, 300}, {541, 300}, 27, "2", '.', {{563, 300}}, {563, 300}},
        MotionCase{"Exactly27IsNotOver", {500, 300}, {527, 300}, 27, "2", '.', {}, {527, 300}},
        MotionCase{"Right28", {500, 300}, {528, 300}, 27, "2", '.', {{544, 300}}, {544, 300}},
        MotionCase{"Up40", {500, 300}, {500, 260}, 27, "2", '.', {{500, 238}}, {500, 238}},
        MotionCase{"DiagonalPushesAddUp", {500, 300}, {540, 260}, 27, "2", '.', {{562, 260}, {562, 238}},
                   {562, 238}},
        MotionCase{"OnlyXWhenYMovedLess", {500, 300}, {540, 310}, 27, "2", '.', {{562, 310}}, {562, 310}},
        MotionCase{"ClampedAtTheLeftEdge", {600, 300}, {100, 300}, 27, "2", '.', {{-152, 300}}, {0, 300}},
        MotionCase{"ClampedAtTheBottomEdge", {500, 700}, {500, 750}, 27, "2", '.', {{500, 777}}, {500, 767}},
        MotionCase{"YPushStartsFromTheClampedX", {1000, 300}, {1020, 330}, 0, "2", '.', {{1032, 330}, {1023, 347}},
                   {1023, 347}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties go to the even number: a shift of 1.5 turns motions of 40, 42 and 44 into 21.5, 22.5 and
// 23.5, which round to 22, 22 and 24. A negative shift works against the motion and can outweigh
// it: 4 px over a threshold of 3 give 2 - 3 = -1, so 504 goes back to 503.
INSTANTIATE_TEST_SUITE_P(
    Settings, MotionCases,
    ::testing::Values(
        MotionCase{"Shift0IsHalfTheMotion", {400, 300}, {500, 300}, 27, "0", '.', {{550, 300}}, {550, 300}},
        MotionCase{"Shift99", {400, 300}, {500, 300}, 27, "99", '.', {{649, 300}}, {649, 300}},
        MotionCase{"Sensitivity99Below", {400, 300}, {499, 300}, 99, "2", '.', {}, {499, 300}},
        MotionCase{"Sensitivity99At100", {400, 300}, {500, 300}, 99, "2", '.', {{552, 300}}, {552, 300}},
        MotionCase{"Sensitivity150Below", {300, 300}, {450, 300}, 150, "2", '.', {}, {450, 300}},
        MotionCase{"Sensitivity150Over", {300, 300}, {451, 300}, 150, "2", '.', {{528, 300}}, {528, 300}},
        MotionCase{"Fraction21Point5ToEven", {500, 300}, {540, 300}, 27, "1,5", ',', {{562, 300}}, {562, 300}},
        MotionCase{"Fraction22Point5ToEven", {500, 300}, {542, 300}, 27, "1,5", ',', {{564, 300}}, {564, 300}},
        MotionCase{"Fraction23Point5ToEven", {500, 300}, {544, 300}, 27, "1,5", ',', {{568, 300}}, {568, 300}},
        MotionCase{"FractionLeftToEven", {500, 300}, {458, 300}, 27, "1,5", ',', {{436, 300}}, {436, 300}},
        MotionCase{"FractionWithPoint", {500, 300}, {540, 300}, 27, "1.5", '.', {{562, 300}}, {562, 300}},
        MotionCase{"NegativeShift", {500, 300}, {540, 300}, 27, "-3", '.', {{557, 300}}, {557, 300}},
        MotionCase{"NegativeShiftPullsBack", {500, 300}, {504, 300}, 3, "-3", '.', {{503, 300}}, {503, 300}},
        MotionCase{"ShiftWithSpaces", {500, 300}, {540, 300}, 27, " 2 ", '.', {{562, 300}}, {562, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the text leaves open, as decided: no push without a direction, none out of range.
INSTANTIATE_TEST_SUITE_P(
    Mended, MotionCases,
    ::testing::Values(
        MotionCase{"OnePixelOverSensitivity0", {500, 300}, {501, 300}, 0, "2", '.', {}, {501, 300}},
        MotionCase{"NoMotionUnderNegativeSensitivity", {500, 300}, {500, 300}, -1, "2", '.', {}, {500, 300}},
        MotionCase{"HalfZeroNeedsNoShift", {500, 300}, {501, 299}, -1, "", '.', {}, {501, 299}},
        MotionCase{"HalfZeroOnXStillPushesY", {500, 300}, {501, 340}, 0, "2", '.', {{501, 362}}, {501, 362}},
        MotionCase{"PushBeyond32Bits", {500, 300}, {540, 300}, 27, "1e10", '.', {}, {540, 300}},
        MotionCase{"HugeShift", {500, 300}, {540, 300}, 27, "1e300", '.', {}, {540, 300}},
        MotionCase{"ResultBeyond32Bits", {500, 300}, {540, 300}, 27, "2147483500", '.', {}, {540, 300}},
        MotionCase{"ResultWithin32Bits", {540, 300}, {500, 300}, 27, "2147483500", '.', {{-2147483020, 300}},
                   {0, 300}},
        MotionCase{"OnlyTheAxisBeyond32BitsIsDropped", {500, 300}, {540, 260}, 27, "2147483500", '.',
                   {{540, -2147483260}}, {540, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AcceleratorTest, TheFirstRunAfterStartTakesThePointerAsItsReference) {
  ASSERT_EQ(strip.Tag(), 0);
  const TPoint sample = Run({500, 300});
  // Measured from (0, 0), both axes would be far over the threshold of 27 and the pointer would
  // jump.
  EXPECT_TRUE(host.moves.empty()) << "the distance from (0, 0) is no motion";
  EXPECT_EQ(sample, (TPoint{500, 300}));
  EXPECT_EQ(state.LastPointerPos, (TPoint{500, 300}));
  EXPECT_EQ(strip.Tag(), 1);
}

// The first run stores the settings though it pushes nothing. The second must use the new pair: 20
// + 2 = 22 leads to 562, where the old shift of -3 would give 17 and 557.
TEST_F(AcceleratorTest, EverySettingIsTakenAfreshOnEachRun) {
  sensitivity = 3;
  shift = "-3";
  Run({500, 300});
  EXPECT_EQ(state.SensitivityValue, 3);
  EXPECT_EQ(state.ShiftValue, "-3");
  sensitivity = 27;
  shift = "2";
  Run({540, 300});
  EXPECT_EQ(host.moves, (std::vector<TPoint>{{562, 300}}));
  EXPECT_EQ(state.SensitivityValue, 27);
  EXPECT_EQ(state.ShiftValue, "2");
}

TEST_F(AcceleratorTest, SwitchedOnAgainItTakesThePointerAsItsNewReference) {
  Run({100, 100});
  // Switching off sets the Tag back to 0, so the next run only takes a reference, as after the
  // start. Otherwise the 500 px travelled meanwhile would be pushed.
  AcceleratorOff(state, strip);
  EXPECT_EQ(strip.Tag(), 0);

  const TPoint sample = Run({600, 100});
  EXPECT_TRUE(host.moves.empty()) << "the travel while it was off is not a motion";
  EXPECT_EQ(sample, (TPoint{600, 100}));
  EXPECT_EQ(state.LastPointerPos, (TPoint{600, 100}));

  Run({640, 100});
  EXPECT_EQ(host.moves, (std::vector<TPoint>{{662, 100}})) << "the next motion counts from the new reference";
}

// When the host cannot tell where the pointer is, the position passed in stands, both as the
// sample and as the next reference.
TEST_F(AcceleratorTest, AFailedReadBackKeepsTheTicksSample) {
  host.pointer = {500, 300};
  host.cursorReadFails = true;
  TPoint sample{500, 300};
  AcceleratorStep(host, state, strip, sensitivity, shift, sample);
  EXPECT_EQ(sample, (TPoint{500, 300}));
  EXPECT_EQ(state.LastPointerPos, (TPoint{500, 300}));
}

// Motions of 10 px stay under the threshold of 27, so the empty text is never converted. The
// reference still moves on.
TEST_F(AcceleratorTest, AShiftThatIsNoNumberDoesNoHarmAtRest) {
  shift = "";
  Run({500, 300});
  EXPECT_NO_THROW(Run({510, 290}));
  EXPECT_TRUE(host.moves.empty());
  EXPECT_EQ(state.LastPointerPos, (TPoint{510, 290}));
}

// A shift text that cannot be converted, with a motion over the threshold of 27 on at least one
// axis, so that the step has to convert it.
struct FailureCase {
  const char* name;
  const char* shift;
  char separator;
  TPoint to;  // from (500, 300)
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailureCases : public AcceleratorTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureCases, NothingIsPushedAndTheRunEnds) {
  const FailureCase& c = GetParam();
  ui::FormatSettings.DecimalSeparator = c.separator;
  shift = c.shift;
  // Taking the reference needs no shift, so this run passes even with the bad text.
  Run({500, 300});
  host.pointer = c.to;
  // The step is called directly, since Run would lose the sample when the exception leaves it. The
  // try block also lets the message and the state afterwards be checked.
  TPoint sample = c.to;

  try {
    AcceleratorStep(host, state, strip, sensitivity, shift, sample);
    ADD_FAILURE() << "the push did not fail";
  } catch (const EVariantError& error) {
    EXPECT_STREQ(error.what(), "Invalid variant type conversion");
  }
  EXPECT_TRUE(host.moves.empty()) << "no axis is pushed once a push has failed";
  EXPECT_EQ(state.LastPointerPos, (TPoint{500, 300})) << "the reference stays";
  EXPECT_EQ(sample, c.to) << "no re-read";
  // The text that failed is remembered beside the reference.
  EXPECT_EQ(state.FailedShiftValue, std::optional<std::string>(c.shift));
}

// DiagonalStopsBeforeY moves 40 on both axes and fails on X, so Y is not tried. OnlyY moves X by
// 10, under the threshold, and fails on Y. "1e999" fails because it does not fit a double.
INSTANTIATE_TEST_SUITE_P(
    Texts, FailureCases,
    ::testing::Values(FailureCase{"Empty", "", '.', {540, 300}}, FailureCase{"LoneMinus", "-", '.', {540, 300}},
                      FailureCase{"LonePlus", "+", '.', {540, 300}}, FailureCase{"Letters", "abc", '.', {540, 300}},
                      FailureCase{"OtherSeparator", "1.5", ',', {540, 300}},
                      FailureCase{"TooLargeForADouble", "1e999", '.', {540, 300}},
                      FailureCase{"DiagonalStopsBeforeY", "", '.', {540, 260}},
                      FailureCase{"OnlyY", "", '.', {510, 260}}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed run leaves the reference at 500, so 540 and 541 are motions of 40 and 41 and both
// throw. At 520 the motion is 20, under 27: no conversion is needed, the run succeeds and the
// reference moves to 520.
TEST_F(AcceleratorTest, TheSameFailureComesBackUntilThePointerReturns) {
  shift = "";
  Run({500, 300});
  EXPECT_THROW(Run({540, 300}), EVariantError);
  EXPECT_THROW(Run({541, 300}), EVariantError) << "the motion is still measured from the old reference";
  EXPECT_NO_THROW(Run({520, 300}));
  EXPECT_EQ(state.LastPointerPos, (TPoint{520, 300}));
}

}  // namespace
}  // namespace marqel::test
