// The way to the free-space worker: queries go out with a ticket each, answers come back with
// the ticket of their query, in whatever order the file systems answer. The worker is a helper
// process in the program (FreeSpaceHelper.h) and a scripted stand-in in tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/Host.h"

namespace marqel::linuxhost {

using SpaceClock = std::chrono::steady_clock;

// How free space is asked of one file system; FileSystemSpace on the machine itself.
using SpaceQuery = std::function<std::optional<DiskFreeSpace>(const std::string& mountPoint)>;

struct SpaceAnswer {
  std::uint32_t Ticket = 0;
  std::optional<DiskFreeSpace> Space;  // nothing: the query failed
};

class SpaceChannel {
 public:
  virtual ~SpaceChannel() = default;

  // Hands one query to the worker without waiting for it; false when it cannot be handed over.
  virtual bool Send(std::uint32_t ticket, const std::string& mountPoint) = 0;
  // The next answer, waiting for one until `deadline` at most; nothing when none came by then
  // or the worker is gone. A deadline already past takes only an answer that is waiting.
  virtual std::optional<SpaceAnswer> Receive(SpaceClock::time_point deadline) = 0;
  // Whether the worker is known to have ended: no answer will come any more.
  virtual bool Gone() const = 0;
};

// Makes a new worker; nothing when none can be made.
using SpaceChannelMaker = std::function<std::unique_ptr<SpaceChannel>()>;

}  // namespace marqel::linuxhost
