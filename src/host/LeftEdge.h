// The left edge of the screen as the strip knows it: the left edge of the leftmost monitor, which
// the pointer touches in that monitor's first column, below its top row and above its
// full-screen client height. The strip reveals itself there and is placed on that monitor; a
// host that watches the edge for the strip (Host::WatchLeftEdge) tests the same thing.
#pragma once

#include "Host.h"
#include "ui/LeftmostMonitor.h"

namespace marqel {

constexpr bool TouchesLeftEdge(TPoint pointer, int fullScreenClientHeight) {
  return pointer.X == 0 && pointer.Y > 0 && pointer.Y < fullScreenClientHeight;
}

// The monitor the strip lives on: the leftmost of the host's (ui::LeftmostMonitor); with none told, the screen, at
// 0, 0 (its size is then not known, and not needed).
struct StripMonitor {
  ui::TRect Bounds;
  bool Told = false;  // one of the host's monitors
  bool operator==(const StripMonitor&) const = default;
};
StripMonitor LeftMonitor(Host& host);

// The full-screen client height on the strip's monitor: the host's for the screen when it told
// no monitors.
int FullScreenClientHeight(Host& host, const StripMonitor& monitor);

// Whether the pointer touches the monitor's left edge. The monitor's height is asked only when
// the pointer is in the edge's column. With no monitors told it is the test above.
bool TouchesLeftEdge(TPoint pointer, const StripMonitor& monitor, Host& host);

}  // namespace marqel
