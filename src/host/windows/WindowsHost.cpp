#include "WindowsHost.h"

#include <string>
#include <vector>

#include "WindowsLocale.h"

#include <windows.h>

namespace marqel {
namespace {

// Win32 wants the root path as a C string.
std::string Terminated(std::string_view rootPath) { return std::string(rootPath); }

// Falls back to 96 DPI, the size of a logical pixel, when there is no screen context or no usable
// figure.
int ScreenDpi() {
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return 96;
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

struct DisplayMonitor {
  RECT place;
  RECT work;
  bool primary;
};

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoA(monitor, &info)) {
    reinterpret_cast<std::vector<DisplayMonitor>*>(found)->push_back(
        {info.rcMonitor, info.rcWork, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

std::vector<DisplayMonitor> DisplayMonitors() {
  std::vector<DisplayMonitor> found;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&found));
  return found;
}

ui::TRect Place(const RECT& rect, const ui::DeviceScale& scale) {
  const int left = scale.ToLogical(rect.left);
  const int top = scale.ToLogical(rect.top);
  return {left, top, scale.ToLogical(rect.right) - left, scale.ToLogical(rect.bottom) - top};
}

}  // namespace

WindowsHost::WindowsHost() : scale_(ui::DeviceScale::FromDpi(ScreenDpi())) {}

DriveType WindowsHost::GetDriveTypeA(std::string_view rootPath) {
  const UINT type = ::GetDriveTypeA(Terminated(rootPath).c_str());
  // The cast relies on DriveType having Win32's own numbers; a number above RamDisk becomes
  // Unknown.
  return type <= static_cast<UINT>(DriveType::RamDisk) ? static_cast<DriveType>(type) : DriveType::Unknown;
}

// A label is at most 32 characters on every file system Windows knows; the buffer is larger
// still, so no label makes the query fail.
std::optional<std::string> WindowsHost::GetVolumeInformationA(std::string_view rootPath) {
  char label[MAX_PATH + 1] = {};
  DWORD maximumComponentLength = 0;
  DWORD fileSystemFlags = 0;
  if (!::GetVolumeInformationA(Terminated(rootPath).c_str(), label, sizeof label, nullptr, &maximumComponentLength,
                               &fileSystemFlags, nullptr, 0)) {
    // Nothing means the query failed; a volume without a label gives an empty string instead.
    return std::nullopt;
  }
  return std::string(label);
}

std::optional<DiskFreeSpace> WindowsHost::GetDiskFreeSpaceA(std::string_view rootPath) {
  DWORD sectorsPerCluster = 0;
  DWORD bytesPerSector = 0;
  DWORD freeClusters = 0;
  DWORD totalClusters = 0;
  if (!::GetDiskFreeSpaceA(Terminated(rootPath).c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                           &totalClusters)) {
    return std::nullopt;
  }
  // The counts stay separate: 8 sectors of 512 bytes and 1000 free clusters mean 4,096,000 free
  // bytes.
  return DiskFreeSpace{sectorsPerCluster, bytesPerSector, freeClusters, totalClusters};
}

std::optional<MemoryStatus> WindowsHost::GlobalMemoryStatus() {
  MEMORYSTATUSEX status{};
  // Windows checks this size and fails the call when it is not set beforehand.
  status.dwLength = sizeof status;
  if (!::GlobalMemoryStatusEx(&status)) return std::nullopt;
  return MemoryStatus{status.ullTotalPhys, status.ullAvailPhys, status.ullTotalPageFile, status.ullAvailPageFile};
}

std::optional<TPoint> WindowsHost::GetCursorPos() {
  POINT point{};
  if (!::GetCursorPos(&point)) return std::nullopt;
  // At 144 DPI a device position of 300 is 200 in logical pixels.
  return TPoint{scale_.ToLogical(point.x), scale_.ToLogical(point.y)};
}

bool WindowsHost::SetCursorPos(TPoint point) {
  return ::SetCursorPos(scale_.ToDevice(point.X), scale_.ToDevice(point.Y)) != FALSE;
}

int WindowsHost::GetSystemMetrics(SystemMetric metric) {
  // The enumerator's value is passed on as the Win32 index, so the two must agree.
  return scale_.ToLogical(::GetSystemMetrics(static_cast<int>(metric)));
}

std::vector<ui::TRect> WindowsHost::Monitors() {
  std::vector<ui::TRect> places;
  for (const DisplayMonitor& monitor : DisplayMonitors()) places.push_back(Place(monitor.place, scale_));
  return places;
}

int WindowsHost::FullScreenClientHeightOn(const ui::TRect& place) {
  const int fullScreen = ::GetSystemMetrics(SM_CYFULLSCREEN);
  const std::vector<DisplayMonitor> monitors = DisplayMonitors();
  int titleBar = 0;
  for (const DisplayMonitor& monitor : monitors) {
    if (monitor.primary) titleBar = (monitor.work.bottom - monitor.work.top) - fullScreen;
  }
  for (const DisplayMonitor& monitor : monitors) {
    if (Place(monitor.place, scale_) != place || monitor.primary) continue;
    return scale_.ToLogical((monitor.work.bottom - monitor.work.top) - titleBar);
  }
  return scale_.ToLogical(fullScreen);
}

LocalDateTime WindowsHost::Now() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

ui::TFormatSettings WindowsHost::Locale() { return ReadUserLocale(); }

}  // namespace marqel
