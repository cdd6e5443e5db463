// Which monitor's left edge is the desktop's left edge: the strip, its edge sensor and the
// preferences window live on that monitor. Every peer set and host that knows the monitors asks
// this one rule.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Types.h"

namespace marqel::ui {

// Of the monitors' places on the desktop, the index of the leftmost (the smallest x); of several
// sharing that x, the one that holds y 0, else the first listed. Nothing for no monitors.
inline std::optional<std::size_t> LeftmostMonitor(const std::vector<TRect>& monitors) {
  const auto holdsTop = [](const TRect& place) { return place.Top <= 0 && place.Top + place.Height > 0; };
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const TRect& place = monitors[i];
    if (!best) {
      best = i;
      continue;
    }
    const TRect& chosen = monitors[*best];
    if (place.Left < chosen.Left || (place.Left == chosen.Left && holdsTop(place) && !holdsTop(chosen))) best = i;
  }
  return best;
}

}  // namespace marqel::ui
