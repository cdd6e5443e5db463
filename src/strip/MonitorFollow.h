// The windows on the strip's monitor (host/LeftEdge.h): the docked strip stands at its left
// edge, and the preferences window keeps its designed place from the monitor's origin. When a
// monitor is added, removed or moved so that the strip's monitor stands elsewhere, the docked
// strip and the preferences window move with it at the next tick; the floating strip stays where
// the user put it.
#pragma once

#include "Unit1.h"
#include "host/LeftEdge.h"
#include "ui/Form.h"

namespace marqel {

// The origin of the monitor the windows were last placed on; the preferences window is designed
// for the monitor at 0, 0.
inline TPoint FollowedMonitorOrigin{};

// Asks the host for the strip's monitor, moves the windows onto it as above, and returns it.
StripMonitor FollowLeftMonitor(TForm1& strip, ui::TForm& preferences, Host& host);

}  // namespace marqel
