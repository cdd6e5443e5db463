/*
 * Works out which display Qt would use from the options and the environment, tries a connection to
 * it, and words the failure for standard error. ChosenQtDisplay makes the choice first;
 * ReportMissingX11Display then takes it through the other two steps. An environment variable set
 * to an empty string counts as unset.
 */
#include "X11Display.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace marqel {
namespace {

bool Set(const char* variable) { return variable != nullptr && *variable != '\0'; }

// Opened and closed again: the toolkit opens its own connection afterwards.
bool Opens(const char* display) {
  // xcb_connect returns an object even when it fails, so the error check decides the result and
  // the disconnect is due either way.
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, const std::string& name) {
  std::optional<std::string> value;
  // The bound skips an option that comes last with no value after it. Later matches overwrite
  // earlier ones: "-display :1 --display :2" gives ":2".
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "-" + name || arguments[i] == "--" + name) value = arguments[++i];
  }
  return value;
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

QtDisplayChoice ChosenQtDisplay(const std::vector<std::string>& arguments, const char* qtPlatform,
                                const char* display) {
  const std::string platform = OptionValue(arguments, "platform").value_or(Set(qtPlatform) ? qtPlatform : "");
  QtDisplayChoice choice;
  // Only the start of the name counts: "xcb;wayland" is taken as X11, "wayland;xcb" is not.
  choice.x11 = platform.empty() || platform.compare(0, 3, "xcb") == 0;
  // The variable is consulted only when the option is absent; an option given with an empty value
  // still wins over it.
  choice.display = OptionValue(arguments, "display").value_or(Set(display) ? display : "");
  return choice;
}

QtDisplayChoice ChosenQtDisplay(const std::vector<std::string>& arguments) {
  return ChosenQtDisplay(arguments, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
}

std::string MissingDisplayLine(const std::string& x11Reason, const std::optional<UnopenedWaylandDisplay>& wayland) {
  if (!wayland) return "Marqel needs an X11 display: " + x11Reason;
  const std::string why = wayland->Error != 0 ? std::string(" (") + std::strerror(wayland->Error) + ")" : "";
  return "Marqel could not open the Wayland display \"" + wayland->Name + "\"" + why + ", nor an X11 display (" +
         x11Reason + ")";
}

// A Wayland display that could not be opened is named by itself: the reason for X11 then says
// nothing of XWayland.
bool ReportMissingX11Display(const QtDisplayChoice& choice, const std::optional<UnopenedWaylandDisplay>& wayland) {
  if (!choice.x11) return false;
  const auto missing = MissingX11Display(choice.display.c_str(), wayland ? nullptr : std::getenv("WAYLAND_DISPLAY"));
  if (!missing) return false;
  std::fprintf(stderr, "%s\n", MissingDisplayLine(*missing, wayland).c_str());
  return true;
}

}  // namespace marqel
