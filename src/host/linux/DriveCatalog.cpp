#include "DriveCatalog.h"

#include <utility>

namespace marqel::linuxhost {

DriveCatalog::DriveCatalog(FactsReader read, TableWatch tableChanged, std::chrono::milliseconds rescan)
    : read_(std::move(read)), tableChanged_(std::move(tableChanged)), rescan_(rescan) {}

void DriveCatalog::Update(SpaceClock::time_point now) {
  const bool changed = tableChanged_();  // asked every time, so that a change is told once
  if (readAt_ && !changed && now - *readAt_ < rescan_) return;
  drives_ = AssignDrives(read_());
  readAt_ = now;
}

}  // namespace marqel::linuxhost
