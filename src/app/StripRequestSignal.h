// `marqel --show` and `marqel --toggle` on Linux: the running Marqel of this display is found
// through its single-instance lock (the process id its holder wrote there) and asked by SIGUSR1,
// the request riding as the signal's value (sigqueue; TerminationSignals.h takes it).
#pragma once

#include <string>
#include <vector>

#include "strip/StripOnRequest.h"

namespace marqel {

// Sends the request to the Marqel holding one of the locks named by `displayKeys`; false when
// none runs.
bool SendStripRequest(StripRequest request, const std::vector<std::string>& displayKeys);

// The lock names of the displays this session has: the Wayland program's, then the X11
// program's (DISPLAY, or Qt's -display in `arguments`).
std::vector<std::string> SessionDisplayKeys(const std::vector<std::string>& arguments);

}  // namespace marqel
