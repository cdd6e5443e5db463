// The wait of a touch of the left edge before it reveals the strip (the reveal delay of the
// preferences). It counts the ticks that find the pointer at the edge one after another: the
// tick at which they have lasted the delay reveals the strip; a tick away from the edge starts
// the wait again. With no delay the first tick at the edge reveals it, as without a wait.
#pragma once

#include <chrono>
#include <cstdint>

namespace marqel {

class RevealWait {
 public:
  // One tick: whether the pointer is at the edge (with both windows hidden), the delay and the
  // tick period. True when the strip is to be revealed on this tick.
  bool Tick(bool atEdge, std::chrono::milliseconds delay, std::chrono::milliseconds period);

  // The pointer is at the edge and the delay has not yet passed: the strip must go on ticking,
  // since a watch of the edge would call only at the next touch.
  bool Pending() const { return ticksAtEdge_ > 0; }

  void Reset() { ticksAtEdge_ = 0; }

 private:
  std::int64_t ticksAtEdge_ = 0;  // earlier ticks of this stay at the edge
};

}  // namespace marqel
