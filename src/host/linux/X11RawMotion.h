// XInput 2 raw motion of every pointer device on the root window, which the edge watch sleeps
// on while the pointer rests. The two requests are sent through xcb's own request call with the
// protocol's types from xcb's XInput header: the XInput binding library would map 140 KB into
// the program for them.
#pragma once

#include <xcb/xcb.h>

namespace marqel::linuxhost {

// True when the server reports raw motion to this connection whatever grabs are active (XInput 2.2).
bool HasRawMotion(xcb_connection_t* connection);

// Selects raw motion on `root`, or nothing; sent, not waited for.
void SelectRawMotion(xcb_connection_t* connection, xcb_window_t root, bool wanted);

}  // namespace marqel::linuxhost
