// The host on Windows: the system's own calls. The volume label is read into a buffer that
// holds any label the system gives, and memory comes from GlobalMemoryStatusEx, whose figures
// are 64-bit on machines with more than 4 GB.
#pragma once

#include "host/Host.h"

namespace marqel {

class WindowsHost : public Host {
 public:
  DriveType GetDriveTypeA(std::string_view rootPath) override;
  std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) override;
  std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) override;
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(SystemMetric metric) override;
  LocalDateTime Now() override;
  ui::TFormatSettings Locale() override;
};

}  // namespace marqel
