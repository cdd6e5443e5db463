// The strip on a scaled screen: the program lays it out and places it in logical pixels, those
// of a 96-DPI screen, whatever the scale; the peers put it on the screen in device pixels.
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

struct ScreenScaleCase {
  double scale;
  ui::TRect device;  // the revealed strip on the screen
};

class ScreenScaleTest : public StripFixture, public ::testing::WithParamInterface<ScreenScaleCase> {};

// One drive and all three status lines, revealed by a touch at logical (0, 300): 165 x 119 at
// (0, 241) in logical pixels.
TEST_P(ScreenScaleTest, TheRevealedStripIsTheLogicalStripScaled) {
  widgets.scale = ui::DeviceScale(GetParam().scale);
  host.AddDrive('C', DriveType::Fixed, "C:/", 66658 * kMB, 74230 * kMB);
  SetStatusLines(true, true, true);
  Reveal(300);
  EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 241, 165, 119}));
  EXPECT_EQ(widgets.PeerOf(*Form1)->deviceBounds, GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenScaleTest,
                         ::testing::Values(ScreenScaleCase{1.0, {0, 241, 165, 119}},
                                           ScreenScaleCase{1.5, {0, 362, 248, 179}},
                                           ScreenScaleCase{2.0, {0, 482, 330, 238}}));

}  // namespace
}  // namespace marqel::test
