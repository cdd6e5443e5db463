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
  facts.UserAsksForX11 = Env("QT_QPA_PLATFORM").starts_with("xcb");
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--x11") facts.UserAsksForX11 = true;
  }
  return facts;
}

}  // namespace marqel
