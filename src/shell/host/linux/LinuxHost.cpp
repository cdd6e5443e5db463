/*
 * Drive, volume and memory queries give fixed empty answers here, so a drive table filled through
 * this host gets only its blank row and its total, and the memory and page-file lines keep their
 * text.
 */
#include "LinuxHost.h"

#include <ctime>

#include "QtScreen.h"

namespace marqel {

DriveType LinuxHost::GetDriveTypeA(std::string_view) { return DriveType::NoRootDir; }

std::optional<std::string> LinuxHost::GetVolumeInformationA(std::string_view) { return std::nullopt; }

std::optional<DiskFreeSpace> LinuxHost::GetDiskFreeSpaceA(std::string_view) { return std::nullopt; }

std::optional<MemoryStatus> LinuxHost::GlobalMemoryStatus() { return std::nullopt; }

std::optional<TPoint> LinuxHost::GetCursorPos() { return qtscreen::PointerPosition(); }

bool LinuxHost::SetCursorPos(TPoint point) { return qtscreen::MovePointer(point); }

int LinuxHost::GetSystemMetrics(int index) {
  switch (index) {
    case SM_CYFULLSCREEN: return qtscreen::FullScreenClientHeight();
    case SM_CYSIZE: return qtscreen::CaptionButtonHeight();
    default: return 0;
  }
}

LocalDateTime LinuxHost::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // The C library counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes year
  // 2024, month 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

LocaleFormats LinuxHost::Locale() { return {}; }

}  // namespace marqel
