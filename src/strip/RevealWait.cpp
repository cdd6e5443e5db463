/*
 * Measures the wait as earlier edge ticks times the current period.
 */
#include "RevealWait.h"

namespace marqel {

bool RevealWait::Tick(bool atEdge, std::chrono::milliseconds delay, std::chrono::milliseconds period) {
  if (!atEdge) {
    ticksAtEdge_ = 0;
    return false;
  }
  // Delay 250 ms, period 100 ms: the fourth tick reveals, as 300 >= 250.
  if (period * ticksAtEdge_ >= delay) {
    ticksAtEdge_ = 0;
    return true;
  }
  ++ticksAtEdge_;
  return false;
}

}  // namespace marqel
