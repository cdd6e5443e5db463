// The left edge of the screen as the strip knows it: the pointer touches it in column 0, below
// the top row and above the full-screen client height. The strip reveals itself there; a host
// that watches the edge for the strip (Host::WatchLeftEdge) tests the same thing.
#pragma once

#include "Host.h"

namespace marqel {

constexpr bool TouchesLeftEdge(TPoint pointer, int fullScreenClientHeight) {
  return pointer.X == 0 && pointer.Y > 0 && pointer.Y < fullScreenClientHeight;
}

}  // namespace marqel
