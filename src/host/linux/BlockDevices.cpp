#include "BlockDevices.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>

#include "TextFile.h"

namespace marqel::linuxhost {
namespace {

namespace fs = std::filesystem;

// The SCSI peripheral type of a CD, DVD or BD drive.
constexpr std::string_view kScsiTypeOptical = "5";
constexpr std::string_view kScsiOpticalPrefix = "sr";
constexpr std::string_view kDeviceMapperPrefix = "dm-";

std::string ReadTrimmed(const fs::path& file) {
  const auto text = ReadTextFile(file);
  return text ? std::string(TrimSpace(*text)) : std::string();
}

// The entries of a folder in name order, those whose name begins with `prefix`; sysfs lists
// disks as links, so links count as entries too. Names are matched before any path is made:
// a disk's folder holds a score of attributes for each partition it names.
std::vector<fs::path> EntriesByName(const fs::path& folder, std::string_view prefix = {}) {
  std::vector<std::string> names;
  if (const std::unique_ptr<DIR, int (*)(DIR*)> listing{opendir(folder.c_str()), &closedir}) {
    while (const dirent* entry = readdir(listing.get())) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != ".." && name.starts_with(prefix)) names.emplace_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  std::vector<fs::path> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) entries.push_back(folder / name);
  return entries;
}

bool HasFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

// Only a removable disk can be without a medium or be an optical drive; those facts are read
// for removable disks alone, which keeps a machine's many loop devices cheap to list.
std::optional<BlockDevice> ReadDisk(const fs::path& folder) {
  const auto number = ParseDeviceNumber(ReadTrimmed(folder / "dev"));
  if (!number) return std::nullopt;
  BlockDevice disk;
  disk.Name = folder.filename().string();
  disk.Number = *number;
  if (disk.Name.starts_with(kDeviceMapperPrefix)) disk.MapperName = ReadTrimmed(folder / "dm" / "name");
  disk.Removable = ReadTrimmed(folder / "removable") == "1";
  disk.HasMedium = true;
  if (disk.Removable) {
    disk.Optical = ReadTrimmed(folder / "device" / "type") == kScsiTypeOptical ||
                   disk.Name.starts_with(kScsiOpticalPrefix);
    const std::string size = ReadTrimmed(folder / "size");
    disk.HasMedium = !size.empty() && size.find_first_not_of('0') != std::string::npos;
  }
  return disk;
}

// A disk's partitions are the subfolders named after it ("sda1", "nvme0n1p1") that say they are
// partitions.
void AppendPartitions(const fs::path& diskFolder, const BlockDevice& disk, std::vector<BlockDevice>& devices) {
  for (const fs::path& folder : EntriesByName(diskFolder, disk.Name)) {
    if (!HasFile(folder / "partition")) continue;
    const auto number = ParseDeviceNumber(ReadTrimmed(folder / "dev"));
    if (!number) continue;
    BlockDevice partition = disk;
    partition.Name = folder.filename().string();
    partition.Number = *number;
    partition.MapperName.clear();
    partition.IsPartition = true;
    devices.push_back(std::move(partition));
  }
}

}  // namespace

std::vector<BlockDevice> ReadBlockDevices(const fs::path& sysBlock) {
  std::vector<BlockDevice> devices;
  for (const fs::path& folder : EntriesByName(sysBlock)) {
    const auto disk = ReadDisk(folder);
    if (!disk) continue;
    devices.push_back(*disk);
    AppendPartitions(folder, *disk, devices);
  }
  return devices;
}

const BlockDevice* FindDevice(const std::vector<BlockDevice>& devices, DeviceNumber number) {
  const auto found = std::find_if(devices.begin(), devices.end(),
                                  [&](const BlockDevice& device) { return device.Number == number; });
  return found == devices.end() ? nullptr : &*found;
}

const BlockDevice* FindDeviceNamed(const std::vector<BlockDevice>& devices, std::string_view name) {
  if (name.empty()) return nullptr;
  const auto found = std::find_if(devices.begin(), devices.end(), [&](const BlockDevice& device) {
    return device.Name == name || device.MapperName == name;
  });
  return found == devices.end() ? nullptr : &*found;
}

}  // namespace marqel::linuxhost
