// The host on Windows: the system's own calls. The volume label is read into a buffer that
// holds any label the system gives, and memory comes from GlobalMemoryStatusEx, whose figures
// are 64-bit on machines with more than 4 GB. The pointer and the screen metrics are in logical
// pixels, those of a 96-DPI screen, converted from the system's device pixels by the scale of
// the screen (ui/DeviceScale.h): the program declares itself DPI-aware, so Windows answers in
// device pixels.
#pragma once

#include "host/Host.h"
#include "ui/DeviceScale.h"

namespace marqel {

class WindowsHost : public Host {
 public:
  // The system's scale: its DPI when the host is made, after the program declared itself aware.
  WindowsHost();
  explicit WindowsHost(ui::DeviceScale scale) : scale_(scale) {}

  DriveType GetDriveTypeA(std::string_view rootPath) override;
  std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) override;
  std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) override;
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(SystemMetric metric) override;
  // EnumDisplayMonitors' monitors, in logical pixels.
  std::vector<ui::TRect> Monitors() override;
  // The primary monitor's is SM_CYFULLSCREEN, as the strip has always had it; another's is its
  // work area less the same title bar.
  int FullScreenClientHeightOn(const ui::TRect& monitor) override;
  LocalDateTime Now() override;
  ui::TFormatSettings Locale() override;

  const ui::DeviceScale& Scale() const { return scale_; }

 private:
  ui::DeviceScale scale_;
};

}  // namespace marqel
