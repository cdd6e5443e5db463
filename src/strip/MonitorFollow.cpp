/*
 * Shifts the windows by the difference between the monitor's origin and the remembered one, so an
 * unchanged origin leaves the preferences window where it stands.
 */
#include "MonitorFollow.h"

#include <algorithm>
#include <cstdint>

namespace marqel {
namespace {

int Moved(int place, std::int64_t by) {
  const std::int64_t moved = static_cast<std::int64_t>(place) + by;
  return static_cast<int>(std::clamp<std::int64_t>(moved, INT32_MIN, INT32_MAX));
}

}  // namespace

StripMonitor FollowLeftMonitor(TForm1& strip, ui::TForm& preferences, Host& host) {
  const StripMonitor monitor = LeftMonitor(host);
  const TPoint origin{monitor.Bounds.Left, monitor.Bounds.Top};
  const bool docked = !strip.CheckBox1->Checked();
  if (origin != FollowedMonitorOrigin) {
    const std::int64_t dx = static_cast<std::int64_t>(origin.X) - FollowedMonitorOrigin.X;
    const std::int64_t dy = static_cast<std::int64_t>(origin.Y) - FollowedMonitorOrigin.Y;
    // From origin 0, 0 to -1920, 200, a window at 300, 100 goes to -1620, 300.
    preferences.SetLeft(Moved(preferences.Left(), dx));
    preferences.SetTop(Moved(preferences.Top(), dy));
    if (docked) strip.SetTop(Moved(strip.Top(), dy));
    FollowedMonitorOrigin = origin;
  }
  // Set on every call, not shifted: docking resets the left to 0, which need not be this monitor's
  // edge.
  if (docked) strip.SetLeft(origin.X);
  return monitor;
}

}  // namespace marqel
