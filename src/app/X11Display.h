// Whether the X11 display the program is to use can be opened. Without one the toolkit would
// abort with a core file; the entry point checks first and says in one line what is missing.
#pragma once

#include <optional>
#include <string>

namespace marqel {

// Why `display` (the DISPLAY variable, null when unset) cannot be opened, to follow "Marqel
// needs an X11 display: "; nothing when it opens. `waylandDisplay` (WAYLAND_DISPLAY) only words
// the reason: a Wayland session without XWayland has no DISPLAY.
std::optional<std::string> MissingX11Display(const char* display, const char* waylandDisplay);

// The same for this process's environment.
std::optional<std::string> MissingX11Display();

// Whether Qt is to run on X11: QT_QPA_PLATFORM (`qtPlatform`) unset or naming xcb first. A
// user who chose another platform (offscreen, wayland) is not asked for an X11 display.
bool QtPlatformIsX11(const char* qtPlatform);

}  // namespace marqel
