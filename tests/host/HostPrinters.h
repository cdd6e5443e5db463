// Comparison and readable failure messages for the host's result types.
#pragma once

#include <ostream>

#include "host/Host.h"

namespace marqel {

// Lets GoogleTest compare and print the host's results. Equality goes by the separate figures, so
// equal byte totals in different cluster sizes still differ. The functions stand in the types' own
// namespace, where argument-dependent lookup finds them.
inline bool operator==(const DiskFreeSpace& a, const DiskFreeSpace& b) {
  return a.SectorsPerCluster == b.SectorsPerCluster && a.BytesPerSector == b.BytesPerSector &&
         a.FreeClusters == b.FreeClusters && a.TotalClusters == b.TotalClusters;
}

inline void PrintTo(const DiskFreeSpace& s, std::ostream* os) {
  *os << s.SectorsPerCluster << "x" << s.BytesPerSector << " free " << s.FreeClusters << " of " << s.TotalClusters;
}

inline void PrintTo(DriveType type, std::ostream* os) {
  // There is no default: a value not listed falls through and prints as its number.
  switch (type) {
    case DriveType::Unknown: *os << "Unknown"; return;
    case DriveType::NoRootDir: *os << "NoRootDir"; return;
    case DriveType::Removable: *os << "Removable"; return;
    case DriveType::Fixed: *os << "Fixed"; return;
    case DriveType::Remote: *os << "Remote"; return;
    case DriveType::CdRom: *os << "CdRom"; return;
    case DriveType::RamDisk: *os << "RamDisk"; return;
  }
  *os << static_cast<int>(type);
}

}  // namespace marqel
