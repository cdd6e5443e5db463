// The host on a Linux desktop: pointer and screen through Qt on the virtual desktop, the local
// time from the C library.
#pragma once

#include "shell/Host.h"

namespace marqel {

class LinuxHost : public Host {
 public:
  DriveType GetDriveTypeA(std::string_view rootPath) override;
  std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) override;
  std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) override;
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(int index) override;
  LocalDateTime Now() override;
  LocaleFormats Locale() override;
};

}  // namespace marqel
