// `marqel.exe --show` and `marqel.exe --toggle` on Windows: the running Marqel of this session is
// found through its application window and posted a registered message, the request as its
// wParam. The running Marqel may then take the foreground, which Windows grants only to a
// program that the one in the foreground (the command a shortcut key started) allows.
#pragma once

#include <windows.h>

#include "strip/StripOnRequest.h"

namespace marqel {

UINT StripRequestMessage();
StripRequest StripRequestOfMessage(WPARAM wParam);

// False when no Marqel runs in this session.
bool PostStripRequest(StripRequest request);

}  // namespace marqel
