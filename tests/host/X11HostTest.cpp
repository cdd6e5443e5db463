// The host's own X connection on a real X server (tests/host/with_display.sh starts one): the
// pointer kept on the screen, the work area in the screen height, and the left-edge watch,
// which reports a touch, sleeps while the pointer rests, and stays quiet when cancelled.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/linux/X11PointerAndScreen.h"
#include "host/linux/X11Screen.h"

// Last: Xlib's macros (None, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace marqel {
namespace {

using namespace std::chrono_literals;

// The display's size as with_display.sh starts it.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Moves the pointer as xdotool does: a warp, which no device's motion goes with.
void Warp(int x, int y) {
  const std::string command = "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y);
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Moves the pointer as a device does (XTest), so the server reports raw motion and no warp.
void MoveAsADevice(int x, int y) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XTestFakeMotionEvent(display, -1, x, y, 0);
  XSync(display, False);
  XCloseDisplay(display);
}

// The work functions the watch posts, run here on the test's thread.
class PostedWork {
 public:
  linuxhost::X11EdgeWatch::Post Post() {
    return [this](std::function<void()> work) {
      std::lock_guard<std::mutex> hold(lock_);
      queue_.push_back(std::move(work));
    };
  }
  // Runs what was posted until `done` holds or `limit` has passed.
  template <class Done>
  void RunUntil(Done done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::deque<std::function<void()>> ready;
      {
        std::lock_guard<std::mutex> hold(lock_);
        ready.swap(queue_);
      }
      for (auto& work : ready) work();
      std::this_thread::sleep_for(5ms);
    }
  }

 private:
  std::mutex lock_;
  std::deque<std::function<void()>> queue_;
};

// The voluntary context switches of this process's thread named `name`, -1 when there is none.
long SwitchesOfThread(const std::string& name) {
  DIR* tasks = opendir("/proc/self/task");
  long found = -1;
  while (dirent* entry = readdir(tasks)) {
    const std::string task = std::string("/proc/self/task/") + entry->d_name;
    std::ifstream comm(task + "/comm");
    std::string taskName;
    if (!std::getline(comm, taskName) || taskName != name) continue;
    std::ifstream status(task + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) found = std::stol(line.substr(24));
    }
  }
  closedir(tasks);
  return found;
}

TEST(X11Pointer, IsKeptOnTheScreenWhenMovedOffIt) {
  linuxhost::X11PointerAndScreen host;
  ASSERT_TRUE(host.SetCursorPos({kScreenWidth + 500, -40}));
  EXPECT_EQ(host.GetCursorPos(), (TPoint{kScreenWidth - 1, 0}));
  ASSERT_TRUE(host.SetCursorPos({17, 23}));
  EXPECT_EQ(host.GetCursorPos(), (TPoint{17, 23}));
}

// Where the pointer is in device pixels, as the server says.
std::pair<int, int> DevicePointer() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
  const std::pair<int, int> at{reply->root_x, reply->root_y};
  std::free(reply);
  xcb_disconnect(connection);
  return at;
}

// On a scaled screen the host speaks logical pixels: a device point reads as the nearest
// logical one (a half upwards), and a move lands on the logical point's nearest device pixel.
struct ScaledPointerCase {
  double scale;
  int deviceX, deviceY;    // where the pointer is put
  int logicalX, logicalY;  // what the host reads there
};

class X11ScaledPointer : public ::testing::TestWithParam<ScaledPointerCase> {};

TEST_P(X11ScaledPointer, ReadsAndMovesInLogicalPixels) {
  const ScaledPointerCase c = GetParam();
  linuxhost::X11PointerAndScreen host(ui::DeviceScale(c.scale));
  Warp(c.deviceX, c.deviceY);
  EXPECT_EQ(host.GetCursorPos(), (TPoint{c.logicalX, c.logicalY}));
  ASSERT_TRUE(host.SetCursorPos({c.logicalX, c.logicalY}));
  const auto [x, y] = DevicePointer();
  EXPECT_EQ(x, ui::DeviceScale(c.scale).ToDevice(c.logicalX));
  EXPECT_EQ(y, ui::DeviceScale(c.scale).ToDevice(c.logicalY));
}

INSTANTIATE_TEST_SUITE_P(Scales, X11ScaledPointer,
                         ::testing::Values(ScaledPointerCase{1.0, 331, 600, 331, 600},
                                           // column 0 is the only device column that reads as x 0
                                           ScaledPointerCase{2.0, 0, 600, 0, 300}, ScaledPointerCase{2.0, 1, 600, 1, 300},
                                           ScaledPointerCase{2.0, 330, 601, 165, 301},
                                           ScaledPointerCase{2.0, 331, 600, 166, 300},
                                           ScaledPointerCase{1.5, 1, 450, 1, 300},
                                           ScaledPointerCase{1.5, 248, 451, 165, 301},
                                           ScaledPointerCase{1.5, 249, 449, 166, 299}));

TEST(X11Screen, TheFullScreenClientHeightIsInLogicalPixels) {
  linuxhost::X11PointerAndScreen host(ui::DeviceScale(2.0));
  EXPECT_EQ(host.GetSystemMetrics(SystemMetric::FullScreenClientHeight), kScreenHeight / 2 - linuxhost::kTitleBarHeight);
}

// Sets or removes the root window's _NET_WORKAREA as a window manager with a panel would.
void SetWorkArea(const std::uint32_t* area) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  ASSERT_EQ(xcb_connection_has_error(connection), 0);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 13, "_NET_WORKAREA"), nullptr);
  if (area != nullptr) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_CARDINAL, 32, 4, area);
  } else {
    xcb_delete_property(connection, root, atom->atom);
  }
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // in force
  std::free(atom);
  xcb_disconnect(connection);
}

TEST(X11Screen, TheFullScreenClientHeightIsTheWorkAreaLessATitleBar) {
  linuxhost::X11PointerAndScreen host;
  SetWorkArea(nullptr);
  EXPECT_EQ(host.GetSystemMetrics(SystemMetric::FullScreenClientHeight), kScreenHeight - linuxhost::kTitleBarHeight);
  const std::uint32_t panelAtTheBottom[] = {0, 0, kScreenWidth, kScreenHeight - 40};
  SetWorkArea(panelAtTheBottom);
  EXPECT_EQ(host.GetSystemMetrics(SystemMetric::FullScreenClientHeight), kScreenHeight - 40 - linuxhost::kTitleBarHeight);
  const std::uint32_t beyondTheScreen[] = {0, 100, kScreenWidth, kScreenHeight};
  SetWorkArea(beyondTheScreen);
  EXPECT_EQ(host.GetSystemMetrics(SystemMetric::FullScreenClientHeight), kScreenHeight - 100 - linuxhost::kTitleBarHeight);
  SetWorkArea(nullptr);
}

class X11EdgeWatchTest : public ::testing::Test {
 protected:

  bool Watch() {
    return host.WatchLeftEdge(100ms, [this](std::int64_t periods) {
      touches += 1;
      lastPeriods = periods;
    });
  }

  PostedWork posted;
  linuxhost::X11PointerAndScreen host{ui::DeviceScale(), posted.Post()};
  int touches = 0;
  std::int64_t lastPeriods = 0;
};

TEST_F(X11EdgeWatchTest, ATouchAfterTheRestIsReportedOnceAndTheRestCostsNoWakeUp) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  // Five equal samples and the watch sleeps; from then on nothing wakes it.
  posted.RunUntil([] { return false; }, 900ms);
  const long resting = SwitchesOfThread("edge watch");
  ASSERT_GE(resting, 0) << "no watch thread";
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(SwitchesOfThread("edge watch"), resting) << "the watch woke while the pointer rested";

  Warp(0, 300);
  posted.RunUntil([this] { return touches > 0; }, 3s);
  EXPECT_EQ(touches, 1);
  EXPECT_GE(lastPeriods, 19) << "about two seconds of periods passed";
  posted.RunUntil([] { return false; }, 300ms);
  EXPECT_EQ(touches, 1) << "a watch reports one touch";
}

TEST_F(X11EdgeWatchTest, ADeviceMotionAfterTheRestWakesTheWatch) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  posted.RunUntil([] { return false; }, 900ms);
  MoveAsADevice(0, 300);
  posted.RunUntil([this] { return touches > 0; }, 3s);
  EXPECT_EQ(touches, 1);
}

TEST_F(X11EdgeWatchTest, ATouchWhileSamplingIsReported) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  Warp(0, 200);
  posted.RunUntil([this] { return touches > 0; }, 3s);
  EXPECT_EQ(touches, 1);
  EXPECT_GE(lastPeriods, 1);
}

TEST_F(X11EdgeWatchTest, TheTopCornerAndTheColumnBesideTheEdgeAreNoTouch) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  Warp(0, 0);
  posted.RunUntil([] { return false; }, 400ms);
  Warp(1, 300);
  posted.RunUntil([] { return false; }, 400ms);
  EXPECT_EQ(touches, 0);
  Warp(0, 300);
  posted.RunUntil([this] { return touches > 0; }, 3s);
  EXPECT_EQ(touches, 1);
}

TEST_F(X11EdgeWatchTest, ACancelledWatchReportsNothing) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  host.CancelLeftEdgeWatch();
  Warp(0, 300);
  posted.RunUntil([] { return false; }, 600ms);
  EXPECT_EQ(touches, 0);
}

TEST_F(X11EdgeWatchTest, ANewWatchEndsTheOldOne) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  int oldTouches = 0;
  ASSERT_TRUE(host.WatchLeftEdge(100ms, [&](std::int64_t) { ++oldTouches; }));
  ASSERT_TRUE(Watch());
  Warp(0, 300);
  posted.RunUntil([this] { return touches > 0; }, 3s);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(oldTouches, 0);
}

// Sets a RandR 1.5 monitor ("NAME W/MMxH/MM+X+Y OUTPUT") or deletes one, as a user's xrandr does.
bool HasXrandr() { return std::system("command -v xrandr >/dev/null") == 0; }
void SetMonitor(const std::string& monitor) {
  ASSERT_EQ(std::system(("xrandr --setmonitor " + monitor + " >/dev/null").c_str()), 0);
}
void DeleteMonitor(const std::string& name) {
  ASSERT_EQ(std::system(("xrandr --delmonitor " + name + " >/dev/null").c_str()), 0);
}

using Rects = std::vector<ui::TRect>;

TEST(X11Monitors, AreTheServersAndFollowItsChanges) {
  if (!HasXrandr()) GTEST_SKIP() << "no xrandr";
  linuxhost::X11PointerAndScreen part;
  EXPECT_EQ(part.Monitors(), (Rects{{0, 0, kScreenWidth, kScreenHeight}})) << "the server's monitor for its screen";
  SetMonitor("left 400/100x600/100+0+100 screen");
  SetMonitor("right 624/100x768/100+400+0 none");
  EXPECT_EQ(part.Monitors(), (Rects{{0, 100, 400, 600}, {400, 0, 624, 768}}));
  DeleteMonitor("left");
  EXPECT_EQ(part.Monitors(), (Rects{{400, 0, 624, 768}, {0, 0, kScreenWidth, kScreenHeight}}))
      << "the screen's output is no monitor's now, so the server's own monitor is back";
  DeleteMonitor("right");
  EXPECT_EQ(part.Monitors(), (Rects{{0, 0, kScreenWidth, kScreenHeight}}));
}

TEST(X11Monitors, AreInLogicalPixelsOnAScaledScreen) {
  if (!HasXrandr()) GTEST_SKIP() << "no xrandr";
  linuxhost::X11PointerAndScreen part(ui::DeviceScale(2.0));
  SetMonitor("left 400/100x600/100+0+100 screen");
  SetMonitor("right 624/100x768/100+400+0 none");
  EXPECT_EQ(part.Monitors(), (Rects{{0, 50, 200, 300}, {200, 0, 312, 384}}));
  DeleteMonitor("left");
  DeleteMonitor("right");
}

TEST(X11Monitors, AMonitorsFullScreenClientHeightIsItsShareOfTheWorkAreaLessATitleBar) {
  linuxhost::X11PointerAndScreen part;
  const std::uint32_t panelAtTheBottom[] = {0, 0, kScreenWidth, kScreenHeight - 40};
  SetWorkArea(panelAtTheBottom);
  EXPECT_EQ(part.FullScreenClientHeightOn({0, 100, 400, 600}), 600 - linuxhost::kTitleBarHeight);
  EXPECT_EQ(part.FullScreenClientHeightOn({400, 0, 624, 768}), 728 - linuxhost::kTitleBarHeight);
  EXPECT_EQ(part.FullScreenClientHeightOn({0, 500, 400, 268}), 228 - linuxhost::kTitleBarHeight);
  SetWorkArea(nullptr);
  EXPECT_EQ(part.FullScreenClientHeightOn({0, 500, 400, 268}), 268 - linuxhost::kTitleBarHeight);
  EXPECT_EQ(part.FullScreenClientHeightOn({0, 0, kScreenWidth, kScreenHeight}),
            part.GetSystemMetrics(SystemMetric::FullScreenClientHeight))
      << "one monitor for the screen has the screen's figure";
}

// The watch tests column 0 of the screen; a left monitor elsewhere, or with rows below those,
// would have touches it never sees, so the strip keeps ticking there.
TEST_F(X11EdgeWatchTest, DoesNotWatchWhereTheLeftMonitorsEdgeIsNotTheScreensColumnZero) {
  if (!HasXrandr()) GTEST_SKIP() << "no xrandr";
  SetMonitor("low 400/100x600/100+0+300 screen");
  EXPECT_FALSE(Watch()) << "rows below the screen's full-screen client height";
  DeleteMonitor("low");
  SetMonitor("inset 400/100x600/100+100+0 screen");
  EXPECT_FALSE(Watch()) << "the edge at x 100";
  DeleteMonitor("inset");
  SetMonitor("laptop 400/100x600/100+0+0 screen");
  SetMonitor("desk 624/100x768/100+400+0 none");
  EXPECT_TRUE(Watch()) << "a shorter monitor at 0, 0";
  host.CancelLeftEdgeWatch();
  DeleteMonitor("laptop");
  DeleteMonitor("desk");
}

// The screen grows and shrinks as monitors come and go (tests/host/with_resizable_display.sh
// runs these on a server that can resize its screen): the pointer moves into rows and columns
// the screen did not have when the connection opened, the full-screen client height follows, and
// the edge watch, on its own connection, reports a touch in the new rows.
class X11ScreenResize : public X11EdgeWatchTest {
 protected:
  void SetUp() override {
    if (std::getenv("MARQEL_RESIZABLE_SCREEN") == nullptr) GTEST_SKIP() << "needs a screen that can resize";
  }
  void TearDown() override { Resize("1024x768"); }
  static void Resize(const std::string& size) {
    ASSERT_EQ(std::system(("xrandr -s " + size + " >/dev/null 2>&1").c_str()), 0) << size;
    std::this_thread::sleep_for(200ms);
  }
};

TEST_F(X11ScreenResize, ThePointerReachesWhatTheScreenGained) {
  host.GetCursorPos();  // the connection opens on the 1024x768 screen
  Resize("1400x1050");
  ASSERT_TRUE(host.SetCursorPos({1300, 1000}));
  EXPECT_EQ(DevicePointer(), (std::pair<int, int>{1300, 1000}));
  ASSERT_TRUE(host.SetCursorPos({1900, 1500}));
  EXPECT_EQ(DevicePointer(), (std::pair<int, int>{1399, 1049})) << "kept on the screen as it is now";
  Resize("1024x768");
  ASSERT_TRUE(host.SetCursorPos({1300, 1000}));
  EXPECT_EQ(DevicePointer(), (std::pair<int, int>{1023, 767}));
}

TEST_F(X11ScreenResize, TheFullScreenClientHeightFollowsTheScreen) {
  const int before = host.GetSystemMetrics(SystemMetric::FullScreenClientHeight);
  Resize("1400x1050");
  EXPECT_EQ(host.GetSystemMetrics(SystemMetric::FullScreenClientHeight), before + 1050 - 768);
}

TEST_F(X11ScreenResize, TheEdgeWatchFeelsATouchInTheRowsTheScreenGained) {
  Warp(500, 400);
  ASSERT_TRUE(Watch());
  posted.RunUntil([] { return false; }, 300ms);
  Resize("1400x1050");
  Warp(0, 1000);
  posted.RunUntil([this] { return touches > 0; }, 3s);
  EXPECT_EQ(touches, 1);
}

TEST(X11EdgeWatchWithoutPost, DoesNotWatch) {
  linuxhost::X11PointerAndScreen host;
  EXPECT_FALSE(host.WatchLeftEdge(100ms, [](std::int64_t) {}));
}

}  // namespace
}  // namespace marqel
