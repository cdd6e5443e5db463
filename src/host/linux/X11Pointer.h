// The pointer through the host's own X connection: the one place where the program's points
// meet the server's device pixels. ToLogical and ToDevice are the seam between the two; they
// are the identity while every figure is in device pixels.
#pragma once

#include <optional>

#include "XConnection.h"
#include "host/Host.h"

namespace marqel::linuxhost {

struct DevicePoint {
  int X = 0;
  int Y = 0;
};

TPoint ToLogical(DevicePoint point);
DevicePoint ToDevice(TPoint point);

// Where the pointer is on the root window; nothing when the server does not answer.
std::optional<TPoint> ReadPointer(XConnection& display);
// Moves the pointer, a point off the screen first brought onto its nearest edge. The move is
// sent at once; a read after it sees where it went.
bool MovePointer(XConnection& display, TPoint point);

}  // namespace marqel::linuxhost
