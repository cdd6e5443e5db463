// Whether the X11 display the program is to use can be opened. Without one the toolkit would
// abort with a core file; the entry point checks first and says in one line what is missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace marqel {

// Why `display` (the DISPLAY variable, null when unset) cannot be opened, to follow "Marqel
// needs an X11 display: "; nothing when it opens. `waylandDisplay` (WAYLAND_DISPLAY) only words
// the reason: a Wayland session without XWayland has no DISPLAY.
std::optional<std::string> MissingX11Display(const char* display, const char* waylandDisplay);

// Where Qt is to run: on X11 or not, and on which display (empty: none named).
struct QtDisplayChoice {
  bool x11 = true;
  std::string display;
};

// Qt's -platform and -display options (written -name or --name, the last one winning, as in Qt)
// over QT_QPA_PLATFORM and DISPLAY. `arguments` excludes the program's name. A user who chose a
// platform other than xcb (offscreen, wayland) is not asked for an X11 display.
QtDisplayChoice ChosenQtDisplay(const std::vector<std::string>& arguments, const char* qtPlatform,
                                const char* display);
QtDisplayChoice ChosenQtDisplay(const std::vector<std::string>& arguments);

// The session's Wayland display, which could not be opened: its name and the errno of the try.
struct UnopenedWaylandDisplay {
  std::string Name;
  int Error = 0;
};

// The line that says why the program has no display: "Marqel needs an X11 display: <reason>",
// or, when the Wayland display could not be opened before, "Marqel could not open the Wayland
// display "<name>" (<error>), nor an X11 display (<reason>)". `x11Reason` is MissingX11Display's;
// an error of 0 is left out.
std::string MissingDisplayLine(const std::string& x11Reason, const std::optional<UnopenedWaylandDisplay>& wayland);

// Prints the missing display's line on standard error when `choice` is X11 and its display
// cannot be opened, and says whether it did. `wayland`: the session's Wayland display, when it
// could not be opened.
bool ReportMissingX11Display(const QtDisplayChoice& choice, const std::optional<UnopenedWaylandDisplay>& wayland);

}  // namespace marqel
