// Free and total space of the file system mounted at a folder, by statvfs, in the figures df
// shows as "Available" and "Size": one sector per cluster, the fragment size as the sector.
#pragma once

#include <optional>
#include <string>

#include "host/Host.h"

namespace marqel::linuxhost {

std::optional<DiskFreeSpace> FileSystemSpace(const std::string& mountPoint);

}  // namespace marqel::linuxhost
