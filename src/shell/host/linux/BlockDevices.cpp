/*
 * Reads a sysfs block folder into one flat list in which each disk is followed by its partitions.
 * Attributes are small text files, and one that cannot be read counts as empty. The Find functions
 * return pointers into the caller's vector, valid only until it is changed or destroyed.
 */
#include "BlockDevices.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "TextFile.h"

namespace marqel::linuxhost {
namespace {

namespace fs = std::filesystem;

// The SCSI peripheral type of a CD, DVD or BD drive.
constexpr std::string_view kScsiTypeOptical = "5";
constexpr std::string_view kScsiOpticalPrefix = "sr";

std::string ReadTrimmed(const fs::path& file) {
  const auto text = ReadTextFile(file);
  return text ? std::string(TrimSpace(*text)) : std::string();
}

std::vector<fs::path> SubfoldersByName(const fs::path& folder) {
  std::vector<fs::path> subfolders;
  std::error_code error;
  // An error ends the walk and keeps the folders found so far, so a missing folder gives an empty
  // list. Each entry's type has its own error code, so that one bad entry is skipped without
  // ending the loop.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (fs::is_directory(it->path(), typeError)) subfolders.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the list repeatable. It compares text, so sda10
  // comes before sda2.
  std::sort(subfolders.begin(), subfolders.end());
  return subfolders;
}

bool HasFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

std::optional<BlockDevice> ReadDisk(const fs::path& folder) {
  const auto number = ParseDeviceNumber(ReadTrimmed(folder / "dev"));
  if (!number) return std::nullopt;
  BlockDevice disk;
  disk.Name = folder.filename().string();
  disk.Number = *number;
  disk.MapperName = ReadTrimmed(folder / "dm" / "name");
  disk.Removable = ReadTrimmed(folder / "removable") == "1";
  // Either sign is enough: a drive named sr0 counts as optical even when its type file is missing.
  disk.Optical = ReadTrimmed(folder / "device" / "type") == kScsiTypeOptical ||
                 disk.Name.starts_with(kScsiOpticalPrefix);
  const std::string size = ReadTrimmed(folder / "size");
  // A size of "0" or no size at all means no medium; one digit other than 0, as in "2048", means
  // there is one.
  disk.HasMedium = !size.empty() && size.find_first_not_of('0') != std::string::npos;
  return disk;
}

void AppendPartitions(const fs::path& diskFolder, const BlockDevice& disk, std::vector<BlockDevice>& devices) {
  for (const fs::path& folder : SubfoldersByName(diskFolder)) {
    // A disk's folder has other subfolders too, such as device; only those with a partition file
    // are taken.
    if (!HasFile(folder / "partition")) continue;
    const auto number = ParseDeviceNumber(ReadTrimmed(folder / "dev"));
    if (!number) continue;
    // Starts as a copy, so Removable, Optical and HasMedium are the disk's; the mapper name
    // belongs to the whole disk and is cleared.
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
  for (const fs::path& folder : SubfoldersByName(sysBlock)) {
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
  // Devices without a mapper name hold "" there, so an empty name would match the first of them.
  if (name.empty()) return nullptr;
  const auto found = std::find_if(devices.begin(), devices.end(), [&](const BlockDevice& device) {
    return device.Name == name || device.MapperName == name;
  });
  return found == devices.end() ? nullptr : &*found;
}

}  // namespace marqel::linuxhost
