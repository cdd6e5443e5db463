// The monitors of the X screen, through the host's own connection, in device pixels: RandR 1.5's
// monitors, else the CRTCs that show something (RandR 1.2), else Xinerama's screens, else the
// root window as one monitor. X11Monitors keeps the last reading and reads again once the server
// has said that the screen changed (RandR's screen change, a configure of the root window, which
// the server sends when a monitor is set or deleted), so an unchanged screen costs no round trip.
#pragma once

#include <optional>
#include <vector>

#include "XConnection.h"
#include "ui/Types.h"

namespace marqel::linuxhost {

// The monitors as the server tells them now; the root window alone when it tells none.
std::vector<ui::TRect> ReadMonitors(XConnection& display);

class X11Monitors {
 public:
  // The monitors, read again when the screen changed since the last call.
  const std::vector<ui::TRect>& Current(XConnection& display);

 private:
  bool Changed(XConnection& display);

  bool listening_ = false;
  std::optional<std::vector<ui::TRect>> monitors_;
};

}  // namespace marqel::linuxhost
