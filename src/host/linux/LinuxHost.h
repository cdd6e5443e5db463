// The host on a Linux desktop. Drives are the machine's mounts lettered C to Z (see
// DriveModel.h) with their free space from statvfs, each query bounded in time; memory from
// /proc/meminfo; the pointer and screen through Qt on the virtual desktop; the local time from
// the C library; the locale's formats from LC_TIME and LC_NUMERIC.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "BoundedSpaceQuery.h"
#include "DriveModel.h"
#include "host/Host.h"

namespace marqel {

class LinuxHost : public Host {
 public:
  // This machine: its own /proc, /sys and /dev, and statvfs.
  LinuxHost();
  // The system files under `systemRoot` and free space through `spaceQuery`.
  LinuxHost(std::filesystem::path systemRoot, linuxhost::SpaceQuery spaceQuery,
            std::chrono::milliseconds spaceQueryBound = linuxhost::kSpaceQueryBound);

  DriveType GetDriveTypeA(std::string_view rootPath) override;
  std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) override;
  std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) override;
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(SystemMetric metric) override;
  LocalDateTime Now() override;
  ui::TFormatSettings Locale() override;

 private:
  // The drive a root path ("D:\") names, or nullptr.
  const linuxhost::Drive* FindDrive(std::string_view rootPath);
  // The drives, read again once they are older than one refresh of the drive table needs.
  const std::vector<linuxhost::Drive>& CurrentDrives();

  std::filesystem::path systemRoot_;
  linuxhost::BoundedSpaceQuery spaceQuery_;
  std::vector<linuxhost::Drive> drives_;
  std::optional<std::chrono::steady_clock::time_point> drivesReadAt_;
};

}  // namespace marqel
