/*
 * Loads the Wayland client library at run time, resolves the few symbols it needs, connects to the
 * display and listens to one round of registry announcements for the layer shell. Everything is
 * then undone in reverse order: registry, display, library. A failure at any step leaves Offered
 * false, and only a failed connect fills in OpenError.
 */
#include "LayerShellProbe.h"

#include <dlfcn.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace marqel {
namespace {

// The Wayland client library, loaded for this one question only: the X11 program does not link
// it, so a session on X11 never maps it. The protocol header's inline requests call these.
struct WaylandClient {
  decltype(&wl_display_connect) connect;
  decltype(&wl_display_roundtrip) roundtrip;
  decltype(&wl_display_disconnect) disconnect;
  decltype(&wl_proxy_marshal_flags) marshalFlags;
  decltype(&wl_proxy_get_version) getVersion;
  decltype(&wl_proxy_add_listener) addListener;
  decltype(&wl_proxy_destroy) destroy;
  // Unlike the others this is a data symbol: dlsym gives the address of the library's own
  // interface description, which is stored as the pointer.
  const wl_interface* registryInterface;
};

template <class Symbol>
bool Resolve(void* library, const char* name, Symbol& symbol) {
  symbol = reinterpret_cast<Symbol>(dlsym(library, name));
  return symbol != nullptr;
}

std::optional<WaylandClient> ResolveClient(void* library) {
  WaylandClient wl{};
  // The chain stops at the first missing symbol, and a partly filled table is never handed out.
  const bool all = Resolve(library, "wl_display_connect", wl.connect) &&
                   Resolve(library, "wl_display_roundtrip", wl.roundtrip) &&
                   Resolve(library, "wl_display_disconnect", wl.disconnect) &&
                   Resolve(library, "wl_proxy_marshal_flags", wl.marshalFlags) &&
                   Resolve(library, "wl_proxy_get_version", wl.getVersion) &&
                   Resolve(library, "wl_proxy_add_listener", wl.addListener) &&
                   Resolve(library, "wl_proxy_destroy", wl.destroy) &&
                   Resolve(library, "wl_registry_interface", wl.registryInterface);
  return all ? std::optional(wl) : std::nullopt;
}

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  // The registry calls this once for each global; data is the caller's flag, which is set on a
  // match and left alone otherwise.
  if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0) *static_cast<bool*>(data) = true;
}

// libwayland aborts when an event arrives for an empty listener slot, so removals need a handler
// even though they are ignored.
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

// The globals of the compositor, read once: wl_display_get_registry, wl_registry_add_listener
// and wl_registry_destroy written out as the protocol header writes them.
LayerShellAnswer AnnouncesLayerShell(const WaylandClient& wl) {
  // Cleared first, so that the value reported below cannot be left over from an earlier call.
  errno = 0;
  wl_display* display = wl.connect(nullptr);
  if (display == nullptr) return {.Offered = false, .OpenError = errno};
  bool offered = false;
  static const wl_registry_listener listener = {OnGlobal, OnGlobalRemoved};
  auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
  wl_proxy* registry = wl.marshalFlags(displayProxy, WL_DISPLAY_GET_REGISTRY, wl.registryInterface,
                                       wl.getVersion(displayProxy), 0, nullptr);
  if (registry != nullptr) {
    // The listener must be attached before the round trip, because events dispatched without one
    // are dropped.
    wl.addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
                   &offered);
    // The server handles requests in order, so once this returns the announcements of the existing
    // globals have been delivered and offered is final.
    wl.roundtrip(display);
    wl.destroy(registry);
  }
  wl.disconnect(display);
  LayerShellAnswer answer;
  answer.Offered = offered;
  return answer;
}

}  // namespace

LayerShellAnswer AskCompositorForLayerShell() {
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return {};
  const std::optional<WaylandClient> wl = ResolveClient(library);
  const LayerShellAnswer answer = wl ? AnnouncesLayerShell(*wl) : LayerShellAnswer{};
  // The function pointers in wl are dead after this; the answer holds plain values and does not
  // depend on the library.
  dlclose(library);
  return answer;
}

}  // namespace marqel
