/*
 * Turns the mount table, block devices and labels into one ordered list, where a drive's position
 * is its letter: index 0 is C, index 1 is D. AssignDrives fills it in two passes, mounted file
 * systems and then drives without a medium, and both stop at kLetterCount. After the root, a mount
 * must be the top one on its folder, of an accepted kind and on a device number not yet lettered.
 * DriveOf looks up the block device once and takes both type and label from it.
 */
#include "DriveModel.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "FileSystemKinds.h"
#include "ShareName.h"
#include "ui/ProgramText.h"

namespace marqel::linuxhost {
namespace {

constexpr std::string_view kRootFolder = "/";
constexpr std::string_view kDeviceFolder = "/dev/";
constexpr std::string_view kMapperFolder = "/dev/mapper/";

bool NamesBlockDevice(const MountEntry& mount) {
  return mount.Device.Major != 0 || mount.Source.starts_with(kDeviceFolder);
}

bool IsDriveMount(const MountEntry& mount) {
  if (IsNetworkFileSystem(mount.FileSystemType)) return true;
  // Tested before the device number: a squashfs image mounted from a loop device has a nonzero
  // major and would otherwise pass as a disk.
  if (IsSystemFileSystem(mount.FileSystemType)) return false;
  return NamesBlockDevice(mount) || IsPooledFileSystem(mount.FileSystemType);
}

// For each folder, the last mount on it: any earlier mount there is hidden under it.
std::unordered_map<std::string_view, std::size_t> TopMounts(const std::vector<MountEntry>& mounts) {
  // The keys are views into the entries' own strings, so `mounts` must stay alive and unchanged
  // while the map is used.
  std::unordered_map<std::string_view, std::size_t> top;
  for (std::size_t i = 0; i < mounts.size(); ++i) top[mounts[i].MountPoint] = i;
  return top;
}

// The block device under a mount: by its number, else by the device its source names (btrfs
// mounts carry an anonymous number).
const BlockDevice* DeviceOf(const MountEntry& mount, const std::vector<BlockDevice>& devices) {
  if (mount.Device.Major != 0) {
    if (const BlockDevice* device = FindDevice(devices, mount.Device)) return device;
  }
  std::string_view source = mount.Source;
  if (source.starts_with(kMapperFolder)) return FindDeviceNamed(devices, source.substr(kMapperFolder.size()));
  if (!source.starts_with(kDeviceFolder)) return nullptr;
  source.remove_prefix(kDeviceFolder.size());
  // Keeps what follows the last slash; with no slash, npos + 1 wraps to 0 and the whole text
  // stays, so "/dev/sdb1" gives "sdb1".
  return FindDeviceNamed(devices, source.substr(source.rfind('/') + 1));
}

DriveType KindOf(const MountEntry& mount, const BlockDevice* device) {
  if (IsNetworkFileSystem(mount.FileSystemType)) return DriveType::Remote;
  // Optical goes first: ReadDisk marks only removable disks as optical, so the next test would
  // claim every CD drive.
  if (device != nullptr && device->Optical) return DriveType::CdRom;
  if (device != nullptr && device->Removable) return DriveType::Removable;
  return DriveType::Fixed;
}

std::string LabelOf(const MountEntry& mount, const BlockDevice* device, const std::vector<LabelLink>& labels) {
  std::string label;
  if (device != nullptr) {
    if (const std::string* found = FindLabel(labels, device->Name)) label = *found;
  }
  if (label.empty() && IsNetworkFileSystem(mount.FileSystemType)) label = ShareName(mount.Source);
  if (label.empty()) label = mount.MountPoint;
  return std::string(ui::LeadingColumns(label, kMaxLabelLength, ui::TextEncoding::Utf8));
}

Drive DriveOf(const MountEntry& mount, const DriveFacts& facts) {
  const BlockDevice* device = DeviceOf(mount, facts.Devices);
  return {KindOf(mount, device), LabelOf(mount, device, facts.Labels), mount.MountPoint, mount.Id};
}

// The root file system as the table gives it; a table without one still has a root.
MountEntry RootMount(const std::vector<MountEntry>& mounts) {
  const auto root = std::find_if(mounts.rbegin(), mounts.rend(),
                                 [](const MountEntry& mount) { return mount.MountPoint == kRootFolder; });
  if (root != mounts.rend()) return *root;
  MountEntry unknown;
  unknown.MountPoint = kRootFolder;
  return unknown;
}

void AddMountedDrives(const DriveFacts& facts, std::vector<Drive>& drives) {
  const MountEntry root = RootMount(facts.Mounts);
  drives.push_back(DriveOf(root, facts));
  std::vector<DeviceNumber> lettered = {root.Device};
  const auto top = TopMounts(facts.Mounts);
  for (std::size_t i = 0; i < facts.Mounts.size() && drives.size() < kLetterCount; ++i) {
    const MountEntry& mount = facts.Mounts[i];
    const bool hidden = top.at(mount.MountPoint) != i;
    if (mount.MountPoint == kRootFolder || hidden || !IsDriveMount(mount)) continue;
    // A second mount of device 8:17 on another folder is skipped here, as is another mount of the
    // root's device, whose number is in the list from the start.
    if (std::find(lettered.begin(), lettered.end(), mount.Device) != lettered.end()) continue;
    lettered.push_back(mount.Device);
    drives.push_back(DriveOf(mount, facts));
  }
}

void AddEmptyDrives(const std::vector<BlockDevice>& devices, std::vector<Drive>& drives) {
  for (const BlockDevice& device : devices) {
    if (drives.size() >= kLetterCount) return;
    // Partitions carry a copy of their disk's flags, so the first test keeps one drive from being
    // listed again for each partition.
    if (device.IsPartition || !device.Removable || device.HasMedium) continue;
    drives.push_back({device.Optical ? DriveType::CdRom : DriveType::Removable, {}, std::nullopt});
  }
}

}  // namespace

std::vector<Drive> AssignDrives(const DriveFacts& facts) {
  std::vector<Drive> drives;
  AddMountedDrives(facts, drives);
  AddEmptyDrives(facts.Devices, drives);
  return drives;
}

}  // namespace marqel::linuxhost
