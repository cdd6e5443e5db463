// The check the program makes before the toolkit starts: the reason it gives when there is no
// X11 display to open, and when it asks for one at all.
#include "app/X11Display.h"

#include <gtest/gtest.h>

namespace marqel::test {
namespace {

struct MissingCase {
  const char* name;
  const char* display;
  const char* waylandDisplay;
  const char* reason;
};

class MissingDisplays : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingDisplays, SayWhatIsMissing) {
  const MissingCase& c = GetParam();
  EXPECT_EQ(MissingX11Display(c.display, c.waylandDisplay), std::optional<std::string>(c.reason));
}

// Display 4095 is one no test server takes: a display nobody runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplays,
    ::testing::Values(MissingCase{"Unset", nullptr, nullptr, "DISPLAY is not set"},
                      MissingCase{"Empty", "", nullptr, "DISPLAY is not set"},
                      MissingCase{"WaylandWithoutXWayland", nullptr, "wayland-0",
                                  "DISPLAY is not set (this Wayland session runs no XWayland)"},
                      MissingCase{"Unreachable", ":4095", nullptr, "cannot open display \":4095\""},
                      MissingCase{"Malformed", "no display here", nullptr, "cannot open display \"no display here\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlatformCase {
  const char* qtPlatform;
  bool x11;
};

class Platforms : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(Platforms, OnlyX11AsksForAnX11Display) {
  EXPECT_EQ(QtPlatformIsX11(GetParam().qtPlatform), GetParam().x11) << (GetParam().qtPlatform ? GetParam().qtPlatform : "unset");
}

INSTANTIATE_TEST_SUITE_P(Cases, Platforms,
                         ::testing::Values(PlatformCase{nullptr, true}, PlatformCase{"", true},
                                           PlatformCase{"xcb", true}, PlatformCase{"xcb:display=:1", true},
                                           PlatformCase{"offscreen", false}, PlatformCase{"wayland", false},
                                           PlatformCase{"wayland;xcb", false}));

}  // namespace
}  // namespace marqel::test
