// The check the program makes before the toolkit starts: the reason it gives when there is no
// X11 display to open, and when it asks for one at all.
#include "app/X11Display.h"

#include <gtest/gtest.h>

#include <vector>

namespace marqel::test {
namespace {

// The two display fields stand for environment variables, with a null pointer for one that is not
// set. The name becomes part of the test's name, where GoogleTest allows no spaces or punctuation.
struct MissingCase {
  const char* name;
  const char* display;
  const char* waylandDisplay;
  const char* reason;
};

class MissingDisplays : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingDisplays, SayWhatIsMissing) {
  const MissingCase& c = GetParam();
  // Wrapping the expected reason in an optional string compares the text and not pointers, and
  // makes nullopt, the answer for no complaint, a failure. An empty DISPLAY must give the same
  // words as an unset one.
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

// qtPlatform and display are the environment's values, null when unset. chosenDisplay is an empty
// string, not null, when neither the environment nor an option names a display.
struct ChoiceCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* qtPlatform;
  const char* display;
  bool x11;
  const char* chosenDisplay;
};

class Choices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choices, QtsOptionsWinOverTheEnvironment) {
  const ChoiceCase& c = GetParam();
  // The two results are checked separately because they vary independently: with the wayland
  // platform and a DISPLAY of :3, x11 is false yet the display is still :3.
  const QtDisplayChoice choice = ChosenQtDisplay(c.arguments, c.qtPlatform, c.display);
  EXPECT_EQ(choice.x11, c.x11);
  EXPECT_EQ(choice.display, c.chosenDisplay);
}

// With no platform named at all, X11 is assumed. In a list the first platform decides, so
// wayland;xcb is not X11. Text after the colon in xcb:display=:1 does not change the display,
// which stays :3 from the environment. Of repeated options the last counts, giving :8 after :7,
// and a -display without a value leaves the environment's :3 in force.
INSTANTIATE_TEST_SUITE_P(
    Cases, Choices,
    ::testing::Values(ChoiceCase{"Nothing", {}, nullptr, nullptr, true, ""},
                      ChoiceCase{"Environment", {}, "xcb", ":3", true, ":3"},
                      ChoiceCase{"XcbWithOptions", {}, "xcb:display=:1", ":3", true, ":3"},
                      ChoiceCase{"Offscreen", {}, "offscreen", nullptr, false, ""},
                      ChoiceCase{"Wayland", {}, "wayland", ":3", false, ":3"},
                      ChoiceCase{"WaylandFirst", {}, "wayland;xcb", nullptr, false, ""},
                      ChoiceCase{"DisplayOption", {"-display", ":7"}, "xcb", ":3", true, ":7"},
                      ChoiceCase{"DoubleDashOption", {"--display", ":7"}, "xcb", nullptr, true, ":7"},
                      ChoiceCase{"LastOptionWins", {"-display", ":7", "-display", ":8"}, nullptr, nullptr, true, ":8"},
                      ChoiceCase{"OptionWithoutValue", {"-display"}, nullptr, ":3", true, ":3"},
                      ChoiceCase{"PlatformOption", {"-platform", "offscreen"}, "xcb", ":3", false, ":3"},
                      ChoiceCase{"PlatformOptionXcb", {"-platform", "xcb"}, "offscreen", ":3", true, ":3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marqel::test
