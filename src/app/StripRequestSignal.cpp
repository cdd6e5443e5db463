/*
 * Display names become lock keys, a key leads to the process holding that lock, and that process
 * gets the request as a queued SIGUSR1; the first successful delivery ends the search.
 */
#include "StripRequestSignal.h"

#include <signal.h>

#include <cstdlib>

#include "app/InstanceLock.h"
#include "app/TerminationSignals.h"
#include "app/X11Display.h"

namespace marqel {
namespace {

// Must differ from kToggleSignalValue (2), the one value the receiver tests for.
constexpr int kShowValue = 1;

}  // namespace

bool SendStripRequest(StripRequest request, const std::vector<std::string>& displayKeys) {
  const std::vector<std::string> folders = InstanceLockFolders();
  for (const std::string& key : displayKeys) {
    const std::optional<pid_t> holder = InstanceLockHolder(folders, key);
    if (!holder) continue;
    union sigval value {};
    value.sival_int = request == StripRequest::Toggle ? kToggleSignalValue : kShowValue;
    // A holder that has exited since the lookup makes sigqueue fail, and the next key is tried.
    if (sigqueue(*holder, SIGUSR1, value) == 0) return true;
  }
  return false;
}

std::vector<std::string> SessionDisplayKeys(const std::vector<std::string>& arguments) {
  std::vector<std::string> keys;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland != nullptr && *wayland != '\0') keys.push_back(DisplayKey(WaylandDisplayName()));
  keys.push_back(DisplayKey(ChosenQtDisplay(arguments).display));
  return keys;
}

}  // namespace marqel
