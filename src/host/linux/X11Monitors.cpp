/*
 * Finds the monitor rectangles by trying sources from the most to the least detailed, and caches
 * the result until the server reports a change. Each reader returns an empty list when its source
 * fails or shows nothing, and ReadMonitors takes that as the sign to try the next one.
 * X11Monitors::Current asks Changed first, which selects the events on its first call and
 * afterwards only empties the event queue.
 */
#include "X11Monitors.h"

#include <xcb/randr.h>
#include <xcb/xinerama.h>

#include <cstdlib>
#include <memory>

#include "XcbReply.h"

namespace marqel::linuxhost {
namespace {

// Has to be asked before any request of the extension: xcb shuts the whole connection down when
// one is sent to a server that lacks it. The reply belongs to xcb's cache and must not be freed,
// so it is not wrapped in Owned.
bool HasExtension(xcb_connection_t* connection, xcb_extension_t* extension) {
  const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, extension);
  return present != nullptr && present->present != 0;
}

// RandR's version as the server speaks it with us, 0.0 without RandR.
std::pair<unsigned, unsigned> RandrVersion(xcb_connection_t* connection) {
  if (!HasExtension(connection, &xcb_randr_id)) return {0, 0};
  auto version = Owned(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
  if (!version) return {0, 0};
  return {version->major_version, version->minor_version};
}

std::vector<ui::TRect> RandrMonitors(XConnection& display) {
  std::vector<ui::TRect> monitors;
  // The last argument, 1, asks for active monitors only.
  auto reply = Owned(xcb_randr_get_monitors_reply(
      display.Native(), xcb_randr_get_monitors(display.Native(), display.Root(), 1), nullptr));
  if (!reply) return monitors;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0; xcb_randr_monitor_info_next(&it)) {
    if (it.data->width > 0 && it.data->height > 0) {
      monitors.push_back({it.data->x, it.data->y, it.data->width, it.data->height});
    }
  }
  return monitors;
}

std::vector<ui::TRect> ShowingCrtcs(XConnection& display) {
  std::vector<ui::TRect> monitors;
  xcb_connection_t* connection = display.Native();
  auto resources = Owned(xcb_randr_get_screen_resources_current_reply(
      connection, xcb_randr_get_screen_resources_current(connection, display.Root()), nullptr));
  if (!resources) return monitors;
  const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.get());
  const int count = xcb_randr_get_screen_resources_current_crtcs_length(resources.get());
  std::vector<xcb_randr_get_crtc_info_cookie_t> asked;
  // All requests go out before the first reply is awaited, so the CRTCs together cost about one
  // round trip instead of one each. `crtcs` points into `resources`, which must stay alive through
  // this loop.
  for (int i = 0; i < count; ++i) asked.push_back(xcb_randr_get_crtc_info(connection, crtcs[i], resources->config_timestamp));
  for (const auto& cookie : asked) {
    auto crtc = Owned(xcb_randr_get_crtc_info_reply(connection, cookie, nullptr));
    // A CRTC without a mode is switched off and shows nothing.
    if (crtc && crtc->mode != XCB_NONE && crtc->width > 0 && crtc->height > 0) {
      monitors.push_back({crtc->x, crtc->y, crtc->width, crtc->height});
    }
  }
  return monitors;
}

std::vector<ui::TRect> XineramaScreens(XConnection& display) {
  std::vector<ui::TRect> monitors;
  xcb_connection_t* connection = display.Native();
  if (!HasExtension(connection, &xcb_xinerama_id)) return monitors;
  auto active = Owned(xcb_xinerama_is_active_reply(connection, xcb_xinerama_is_active(connection), nullptr));
  if (!active || active->state == 0) return monitors;
  auto screens = Owned(xcb_xinerama_query_screens_reply(connection, xcb_xinerama_query_screens(connection), nullptr));
  if (!screens) return monitors;
  for (auto it = xcb_xinerama_query_screens_screen_info_iterator(screens.get()); it.rem > 0;
       xcb_xinerama_screen_info_next(&it)) {
    if (it.data->width > 0 && it.data->height > 0) {
      monitors.push_back({it.data->x_org, it.data->y_org, it.data->width, it.data->height});
    }
  }
  return monitors;
}

}  // namespace

std::vector<ui::TRect> ReadMonitors(XConnection& display) {
  const auto [major, minor] = RandrVersion(display.Native());
  std::vector<ui::TRect> monitors;
  // RandR 1.4 skips this step and starts with the CRTCs; 1.5 or 2.0 starts here and still falls
  // back to them when the list is empty.
  if (major > 1 || (major == 1 && minor >= 5)) monitors = RandrMonitors(display);
  if (monitors.empty() && (major > 1 || (major == 1 && minor >= 2))) monitors = ShowingCrtcs(display);
  if (monitors.empty()) monitors = XineramaScreens(display);
  if (monitors.empty()) {
    // The size is read before Width and Height are used, and the list returned is never empty.
    display.ReadRootSize();
    monitors.push_back({0, 0, display.Width(), display.Height()});
  }
  return monitors;
}

// The root window's configure events (its StructureNotify) and RandR's screen change, on this
// connection alone: the host's connection selects nothing else, so any event is one of these.
bool X11Monitors::Changed(XConnection& display) {
  xcb_connection_t* connection = display.Native();
  if (!listening_) {
    // Set once per object, not per connection, so an X11Monitors must be given the same display on
    // every call.
    listening_ = true;
    const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, display.Root(), XCB_CW_EVENT_MASK, &structure);
    if (HasExtension(connection, &xcb_randr_id)) {
      xcb_randr_select_input(connection, display.Root(), XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE);
    }
    // xcb buffers requests, and the polling below does not send them. Reporting a change now makes
    // the caller read after the selection, so a change during that reading still leaves an event
    // for the next call.
    xcb_flush(connection);
    return true;
  }
  bool any = false;
  // Emptying the queue folds a burst of events into one new reading. The events are gone for any
  // other reader of this connection.
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
    any = true;
    std::free(event);
  }
  return any;
}

const std::vector<ui::TRect>& X11Monitors::Current(XConnection& display) {
  // Changed stands first so that it runs even while nothing is cached. A later call may replace
  // the list's contents, so copy what must outlast it.
  if (Changed(display) || !monitors_) monitors_ = ReadMonitors(display);
  return *monitors_;
}

}  // namespace marqel::linuxhost
