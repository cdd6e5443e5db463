#include "X11Display.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace marqel {
namespace {

bool Set(const char* variable) { return variable != nullptr && *variable != '\0'; }

// Opened and closed again: the toolkit opens its own connection afterwards.
bool Opens(const char* display) {
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

}  // namespace

std::optional<std::string> MissingX11Display(const char* display, const char* waylandDisplay) {
  if (!Set(display)) {
    if (Set(waylandDisplay)) return "DISPLAY is not set (this Wayland session runs no XWayland)";
    return "DISPLAY is not set";
  }
  if (!Opens(display)) return "cannot open display \"" + std::string(display) + "\"";
  return std::nullopt;
}

std::optional<std::string> MissingX11Display() {
  return MissingX11Display(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

bool QtPlatformIsX11(const char* qtPlatform) {
  return !Set(qtPlatform) || std::string(qtPlatform).compare(0, 3, "xcb") == 0;
}

}  // namespace marqel
