#include "X11Pointer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace marqel::linuxhost {

TPoint ToLogical(DevicePoint point, const ui::DeviceScale& scale) {
  return TPoint{scale.ToLogical(point.X), scale.ToLogical(point.Y)};
}

DevicePoint ToDevice(TPoint point, const ui::DeviceScale& scale) {
  return DevicePoint{scale.ToDevice(point.X), scale.ToDevice(point.Y)};
}

namespace {

std::optional<TPoint> QueryPointer(XConnection& display, bool overAWindow) {
  xcb_connection_t* connection = display.Native();
  std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, display.Root()), nullptr), &std::free);
  // `child` is the root's direct child under the pointer, so XCB_NONE means that only the root is
  // there.
  if (!reply || (overAWindow && reply->child == XCB_NONE)) return std::nullopt;
  return ToLogical(DevicePoint{reply->root_x, reply->root_y}, display.Scale());
}

}  // namespace

std::optional<TPoint> ReadPointer(XConnection& display) { return QueryPointer(display, false); }

std::optional<TPoint> ReadPointerOverAWindow(XConnection& display) { return QueryPointer(display, true); }

bool MovePointer(XConnection& display, TPoint point) {
  if (!display.Usable()) return false;
  const DevicePoint target = ToDevice(point, display.Scale());
  // The server keeps the pointer on the screen as the screen is now, which may have grown or
  // shrunk since the connection opened: a move needs only to fit in the request's coordinates.
  constexpr int kFurthest = std::numeric_limits<std::int16_t>::max();
  const int x = std::clamp(target.X, 0, kFurthest);
  const int y = std::clamp(target.Y, 0, kFurthest);
  xcb_warp_pointer(display.Native(), XCB_NONE, display.Root(), 0, 0, 0, 0, static_cast<std::int16_t>(x),
                   static_cast<std::int16_t>(y));
  return xcb_flush(display.Native()) > 0;
}

}  // namespace marqel::linuxhost
