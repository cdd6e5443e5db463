// The drives as the host last read them, read again only when that can change what they are:
// when the mount table has changed (a mount or unmount, told by the kernel at no cost), and,
// for what no mount tells (a disc put into a drive, a card into a reader, a new label), when
// the last reading is older than the rescan period. The host asks at the start of each refresh
// of the drive table, so the letters never move within one refresh.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "DriveFacts.h"
#include "DriveModel.h"
#include "SpaceChannel.h"

namespace marqel::linuxhost {

constexpr std::chrono::seconds kMediaRescanPeriod{5};

class DriveCatalog {
 public:
  using FactsReader = std::function<DriveFacts()>;
  // True when the mount table changed since it was last asked.
  using TableWatch = std::function<bool()>;

  DriveCatalog(FactsReader read, TableWatch tableChanged, std::chrono::milliseconds rescan = kMediaRescanPeriod);

  // Reads the drives if they were never read, the table changed or the rescan is due at `now`.
  void Update(SpaceClock::time_point now);
  const std::vector<Drive>& Drives() const { return drives_; }

 private:
  FactsReader read_;
  TableWatch tableChanged_;
  std::chrono::milliseconds rescan_;
  std::vector<Drive> drives_;
  std::optional<SpaceClock::time_point> readAt_;
};

}  // namespace marqel::linuxhost
