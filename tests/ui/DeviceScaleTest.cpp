// The one rule by which logical pixels become device pixels and back.
#include "ui/DeviceScale.h"

#include <gtest/gtest.h>

#include <limits>

namespace marqel::ui {
namespace {

struct ScaleCase {
  double factor;
  int logical;
  int device;      // logical -> device
  int backAgain;   // device -> logical
};

class DeviceScaleRounding : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DeviceScaleRounding, RoundsToTheNearestPixelAHalfUpwards) {
  const ScaleCase c = GetParam();
  const DeviceScale scale(c.factor);
  EXPECT_EQ(scale.ToDevice(c.logical), c.device);
  EXPECT_EQ(scale.ToLogical(c.device), c.backAgain);
}

INSTANTIATE_TEST_SUITE_P(Factors, DeviceScaleRounding,
                         ::testing::Values(ScaleCase{1.0, 165, 165, 165}, ScaleCase{1.0, -7, -7, -7},
                                           ScaleCase{2.0, 165, 330, 165}, ScaleCase{2.0, 0, 0, 0},
                                           ScaleCase{1.5, 165, 248, 165},  // 247.5 upwards
                                           ScaleCase{1.5, 119, 179, 119},  // 178.5 upwards
                                           ScaleCase{1.5, 241, 362, 241}, ScaleCase{1.25, 27, 34, 27},
                                           ScaleCase{1.5, -3, -4, -3},     // -4.5 upwards
                                           ScaleCase{1.75, 1, 2, 1}));

TEST(DeviceScale, ARectanglesPositionAndSizeAreRoundedEachOnItsOwn) {
  // As the Qt peers' own scaling does, so a form's device edges are where Qt puts them.
  EXPECT_EQ(DeviceScale(1.5).ToDevice(TRect{1, 241, 165, 119}), (TRect{2, 362, 248, 179}));
  EXPECT_EQ(DeviceScale(2.0).ToDevice(TRect{0, 241, 165, 119}), (TRect{0, 482, 330, 238}));
  EXPECT_EQ(DeviceScale(2.0).ToLogical(TRect{0, 482, 330, 238}), (TRect{0, 241, 165, 119}));
}

TEST(DeviceScale, AFactorThatIsNoPositiveNumberIsOne) {
  for (double factor : {0.0, -2.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(DeviceScale(factor).Factor(), 1.0) << factor;
  }
  EXPECT_EQ(DeviceScale::FromDpi(144).Factor(), 1.5);
  EXPECT_EQ(DeviceScale::FromDpi(96), DeviceScale());
}

}  // namespace
}  // namespace marqel::ui
