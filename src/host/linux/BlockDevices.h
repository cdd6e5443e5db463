// The block devices the kernel lists under /sys/block: each disk with its number, whether its
// medium can be removed, whether it is an optical drive and whether a medium is in it, and its
// partitions, which share the disk's kind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "DeviceNumber.h"

namespace marqel::linuxhost {

struct BlockDevice {
  std::string Name;        // "sdb", "sdb1", "sr0", "dm-0"
  DeviceNumber Number;
  std::string MapperName;  // a device-mapper device's name under /dev/mapper, else empty
  bool Removable = false;  // of the disk: its medium can be taken out
  bool Optical = false;    // of the disk: a CD, DVD or BD drive
  bool HasMedium = true;   // of the disk: a removable disk's size is not zero; a fixed one has one
  bool IsPartition = false;
};

// Disks in name order, each followed by its partitions in name order. A folder that cannot be
// read gives nothing; a disk whose number cannot be read is left out.
std::vector<BlockDevice> ReadBlockDevices(const std::filesystem::path& sysBlock);

// The device with that number, or nullptr.
const BlockDevice* FindDevice(const std::vector<BlockDevice>& devices, DeviceNumber number);
// The device with that kernel name or device-mapper name, or nullptr.
const BlockDevice* FindDeviceNamed(const std::vector<BlockDevice>& devices, std::string_view name);

}  // namespace marqel::linuxhost
