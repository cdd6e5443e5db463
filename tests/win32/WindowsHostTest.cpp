// The Windows host against the system it runs on (Wine's, in these tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <string>

#include "host/windows/WindowsHost.h"

#include <windows.h>

namespace marqel {
namespace {

// The first letter from C on that names no drive.
std::string UnusedRoot() {
  const DWORD drives = GetLogicalDrives();
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if ((drives & (1u << (letter - 'A'))) == 0) return std::string(1, letter) + ":\\";
  }
  return {};
}

TEST(WindowsHostTest, TheSystemDriveIsAFixedDriveWithSpace) {
  WindowsHost host;
  EXPECT_EQ(host.GetDriveTypeA("C:\\"), DriveType::Fixed);
  EXPECT_TRUE(host.GetVolumeInformationA("C:\\").has_value());
  const auto space = host.GetDiskFreeSpaceA("C:\\");
  ASSERT_TRUE(space.has_value());
  EXPECT_GT(space->BytesPerSector, 0u);
  EXPECT_GT(space->TotalClusters, 0u);
  EXPECT_LE(space->FreeClusters, space->TotalClusters);
}

TEST(WindowsHostTest, ALetterWithNoDriveHasNoRootAndNoVolume) {
  const std::string root = UnusedRoot();
  ASSERT_FALSE(root.empty());
  WindowsHost host;
  EXPECT_EQ(host.GetDriveTypeA(root), DriveType::NoRootDir);
  EXPECT_FALSE(host.GetVolumeInformationA(root).has_value());
  EXPECT_FALSE(host.GetDiskFreeSpaceA(root).has_value());
}

struct LabelCase {
  const char* root;
  const char* label;
};

class LabelTest : public ::testing::TestWithParam<LabelCase> {};

// A label of 21 to 32 characters does not fit a 21-byte buffer, which made such a drive look
// empty; the host's buffer holds any label. The drives are the test prefix's (wine-lib.sh).
TEST_P(LabelTest, IsReadWhole) {
  WindowsHost host;
  if (host.GetDriveTypeA(GetParam().root) == DriveType::NoRootDir) GTEST_SKIP() << "no labelled test drives here";
  EXPECT_EQ(host.GetVolumeInformationA(GetParam().root), std::string(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTest,
                         ::testing::Values(LabelCase{"M:\\", "Label of twenty char"},
                                           LabelCase{"N:\\", "Label of 21 character"},
                                           LabelCase{"O:\\", "A label of thirty-two characters"},
                                           LabelCase{"P:\\", "dfg4r"}));

TEST(WindowsHostTest, MemoryFiguresAreTheSystemsWholeByteCounts) {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  WindowsHost host;
  const auto memory = host.GlobalMemoryStatus();
  ASSERT_TRUE(memory.has_value());
  EXPECT_EQ(memory->TotalPhys, status.ullTotalPhys);
  EXPECT_EQ(memory->TotalPageFile, status.ullTotalPageFile);
  EXPECT_GT(memory->AvailPhys, 0u);
  EXPECT_LE(memory->AvailPhys, memory->TotalPhys);
}

struct PointerCase {
  TPoint asked;
  TPoint expected;
};

class PointerTest : public ::testing::TestWithParam<PointerCase> {};

// The pointer goes where it is asked, and a point off the screen is brought back onto it.
TEST_P(PointerTest, MovesWithinTheScreen) {
  WindowsHost host;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  TPoint asked = GetParam().asked;
  TPoint expected = GetParam().expected;
  if (expected.X < 0) expected.X = width - 1;
  if (expected.Y < 0) expected.Y = height - 1;
  host.SetCursorPos(asked);
  EXPECT_EQ(host.GetCursorPos(), expected);
}

INSTANTIATE_TEST_SUITE_P(Points, PointerTest,
                         ::testing::Values(PointerCase{{123, 45}, {123, 45}}, PointerCase{{0, 300}, {0, 300}},
                                           PointerCase{{-50, 300}, {0, 300}},
                                           PointerCase{{100000, 100000}, {-1, -1}}));

struct ScaledPointerCase {
  const char* name;
  double scale;
  TPoint asked;   // logical
  POINT device;   // where the system's pointer goes
  TPoint read;    // what the host reads back
};

class ScaledPointerTest : public ::testing::TestWithParam<ScaledPointerCase> {};

// The program asks in logical pixels and the system answers in device pixels: each figure is
// multiplied by the scale and rounded, a half upwards, and divided back by the same rule.
TEST_P(ScaledPointerTest, MovesAndReadsInLogicalPixels) {
  const ScaledPointerCase& c = GetParam();
  WindowsHost host{ui::DeviceScale(c.scale)};
  ASSERT_TRUE(host.SetCursorPos(c.asked));
  POINT device{};
  ASSERT_TRUE(::GetCursorPos(&device));
  EXPECT_EQ(device.x, c.device.x);
  EXPECT_EQ(device.y, c.device.y);
  EXPECT_EQ(host.GetCursorPos(), c.read);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPointerTest,
                         ::testing::Values(ScaledPointerCase{"One", 1.0, {123, 45}, {123, 45}, {123, 45}},
                                           ScaledPointerCase{"OneAndAHalf", 1.5, {123, 45}, {185, 68}, {123, 45}},
                                           ScaledPointerCase{"Two", 2.0, {0, 300}, {0, 600}, {0, 300}},
                                           ScaledPointerCase{"TwoAtTheEdge", 2.0, {150, 1}, {300, 2}, {150, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen's metrics are in logical pixels too: a full screen's client height of 1519 device
// pixels at a scale of 2 is 760 logical ones (759.5 rounded up).
TEST(WindowsHostTest, ScreenMetricsAreInLogicalPixels) {
  const int device = ::GetSystemMetrics(SM_CYFULLSCREEN);
  EXPECT_EQ(WindowsHost{ui::DeviceScale(1.0)}.GetSystemMetrics(SystemMetric::FullScreenClientHeight), device);
  EXPECT_EQ(WindowsHost{ui::DeviceScale(2.0)}.GetSystemMetrics(SystemMetric::FullScreenClientHeight), (device + 1) / 2);
  EXPECT_EQ(WindowsHost{ui::DeviceScale(2.0)}.GetSystemMetrics(SystemMetric::CaptionButtonHeight),
            (::GetSystemMetrics(SM_CYSIZE) + 1) / 2);
}

// The monitors are the system's, and the primary one keeps the screen's full-screen client
// height, so a desk with one monitor gives the strip every figure it had.
TEST(WindowsHostTest, ThePrimaryMonitorHasTheScreensFullScreenClientHeight) {
  WindowsHost host{ui::DeviceScale(1.0)};
  const std::vector<ui::TRect> monitors = host.Monitors();
  ASSERT_FALSE(monitors.empty());
  const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                    [](const ui::TRect& m) { return m.Left == 0 && m.Top == 0; });
  ASSERT_NE(primary, monitors.end()) << "the primary monitor stands at 0, 0";
  if (monitors.size() == 1) {
    EXPECT_EQ(primary->Width, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(primary->Height, ::GetSystemMetrics(SM_CYSCREEN));
  }
  EXPECT_EQ(host.FullScreenClientHeightOn(*primary), ::GetSystemMetrics(SM_CYFULLSCREEN));
}

}  // namespace
}  // namespace marqel
