#include "PeerSetChoice.h"

#include <cstdlib>
#include <string_view>

namespace marqel {
namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

PeerSet ChoosePeerSet(const SessionFacts& facts, const std::function<bool()>& compositorOffersLayerShell) {
  if (!facts.WaylandSession || facts.UserAsksForX11) return PeerSet::QtX11;
  return compositorOffersLayerShell() ? PeerSet::GtkLayerShell : PeerSet::QtX11;
}

SessionFacts ReadSessionFacts(int argc, char** argv) {
  SessionFacts facts;
  facts.WaylandSession = !Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland";
  facts.WaylandDisplay = Env("WAYLAND_DISPLAY").empty() ? "wayland-0" : std::string(Env("WAYLAND_DISPLAY"));
  facts.UserAsksForX11 = Env("QT_QPA_PLATFORM").starts_with("xcb");
  // Qt's own options that name X11 ask for it as well: an X server given with -display, or
  // -platform xcb, with one dash or two, as Qt reads them.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "--x11") facts.UserAsksForX11 = true;
    if (i + 1 == argc) continue;
    const std::string_view value(argv[i + 1]);
    if (argument == "-display" || argument == "--display") facts.UserAsksForX11 = true;
    if ((argument == "-platform" || argument == "--platform") && value.starts_with("xcb")) {
      facts.UserAsksForX11 = true;
    }
  }
  return facts;
}

}  // namespace marqel
