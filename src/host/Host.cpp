/*
 * Holds the process-wide pointer to the current host, which is not owned here, and the fallbacks
 * for hosts that do not override them.
 */
#include "Host.h"

#include <stdexcept>

namespace marqel {
namespace {
Host* currentHost = nullptr;
}

bool HasCurrentHost() { return currentHost != nullptr; }

Host& CurrentHost() {
  if (currentHost == nullptr) throw std::logic_error("no host is set");
  return *currentHost;
}

void SetCurrentHost(Host* host) { currentHost = host; }

// The rectangle is disregarded, so each one gets the same height.
int Host::FullScreenClientHeightOn(const ui::TRect&) { return GetSystemMetrics(SystemMetric::FullScreenClientHeight); }

bool Host::WatchLeftEdge(std::chrono::milliseconds, std::function<void(std::int64_t)>) { return false; }

}  // namespace marqel
