// The pointer through the host's own X connection: the one place where the program's points,
// in logical pixels, meet the server's device pixels. ToLogical and ToDevice convert with the
// screen's scale by the rule the windows are scaled with (ui/DeviceScale.h), so the pointer
// tests against a window's edges agree with where the window is drawn.
#pragma once

#include <optional>

#include "XConnection.h"
#include "host/Host.h"

namespace marqel::linuxhost {

struct DevicePoint {
  int X = 0;
  int Y = 0;
};

TPoint ToLogical(DevicePoint point, const ui::DeviceScale& scale);
DevicePoint ToDevice(TPoint point, const ui::DeviceScale& scale);

// Where the pointer is on the root window; nothing when the server does not answer.
std::optional<TPoint> ReadPointer(XConnection& display);
// The same, and nothing while the pointer lies over no window but the root. Under XWayland that
// is where the pointer went when it left the X windows for a native Wayland window or the empty
// desktop: the server keeps the last place it knew, which is no longer where the pointer is.
std::optional<TPoint> ReadPointerOverAWindow(XConnection& display);
// Moves the pointer; the server keeps it on the screen, so a point off the screen lands on its
// nearest edge. The move is sent at once; a read after it sees where it went.
bool MovePointer(XConnection& display, TPoint point);

}  // namespace marqel::linuxhost
