// The check the program makes before the toolkit starts: the reason it gives when there is no
// X11 display to open, and when it asks for one at all.
#include "app/X11Display.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace marqel::test {
namespace {

// Three tables of cases drive three functions: MissingX11Display gives the reason no X11 display
// can be had, MissingDisplayLine puts such a reason into the line shown to the user, and
// ChosenQtDisplay works out whether X11 is wanted and on which display. Environment values are
// passed in as arguments, so a row does not depend on the variables of the test run. In each table
// the name field becomes the test's suffix, which GoogleTest requires to be unique and free of
// spaces and dashes.
struct MissingCase {
  const char* name;
  const char* display;
  const char* waylandDisplay;
  // Must not be null, since the test builds a std::string from it; every row therefore expects a
  // reason.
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

struct LineCase {
  const char* name;
  const char* x11Reason;
  // Empty when only X11 is to be mentioned; otherwise the display's name and an errno value.
  std::optional<UnopenedWaylandDisplay> wayland;
  const char* line;
};

class MissingDisplayLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MissingDisplayLines, NameTheWaylandDisplayThatCouldNotBeOpened) {
  const LineCase& c = GetParam();
  EXPECT_EQ(MissingDisplayLine(c.x11Reason, c.wayland), c.line);
}

// ENOENT adds its system text in brackets after "wayland-9", while error 0 for "/tmp/w" leaves the
// brackets out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplayLines,
    ::testing::Values(
        LineCase{"X11Only", "DISPLAY is not set", std::nullopt, "Marqel needs an X11 display: DISPLAY is not set"},
        LineCase{"WaylandToo", "DISPLAY is not set", UnopenedWaylandDisplay{"wayland-9", ENOENT},
                 "Marqel could not open the Wayland display \"wayland-9\" (No such file or directory), nor an X11 "
                 "display (DISPLAY is not set)"},
        LineCase{"WaylandWithoutAnError", "cannot open display \":5\"", UnopenedWaylandDisplay{"/tmp/w", 0},
                 "Marqel could not open the Wayland display \"/tmp/w\", nor an X11 display (cannot open display "
                 "\":5\")"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
  const char* name;
  std::vector<std::string> arguments;
  // Null here and in display stands for a variable that is not set.
  const char* qtPlatform;
  const char* display;
  bool x11;
  // Never null: an empty string means no display was named.
  const char* chosenDisplay;
};

class Choices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choices, QtsOptionsWinOverTheEnvironment) {
  const ChoiceCase& c = GetParam();
  const QtDisplayChoice choice = ChosenQtDisplay(c.arguments, c.qtPlatform, c.display);
  EXPECT_EQ(choice.x11, c.x11);
  // Checked even where x11 is false: the Wayland row still expects ":3".
  EXPECT_EQ(choice.display, c.chosenDisplay);
}

// With neither option nor variable, X11 is expected. For "xcb:display=:1" the part before the
// colon decides the platform, and the display remains ":3" from the environment. In "wayland;xcb"
// the first entry counts, so x11 is false. A repeated -display takes the last value, ":8", and one
// with no value after it falls back to ":3".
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
