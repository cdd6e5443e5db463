// What the drive letters are made from: the mount table, the block devices and the labels,
// read from under a root folder ("/" on the machine itself, a fixture in tests).
#pragma once

#include <filesystem>
#include <vector>

#include "BlockDevices.h"
#include "MountInfo.h"
#include "VolumeLabels.h"

namespace marqel::linuxhost {

struct DriveFacts {
  std::vector<MountEntry> Mounts;
  std::vector<BlockDevice> Devices;
  std::vector<LabelLink> Labels;
};

// root/proc/self/mountinfo, root/sys/block and root/dev/disk/by-label; whatever cannot be read
// is empty.
DriveFacts ReadDriveFacts(const std::filesystem::path& root);

}  // namespace marqel::linuxhost
