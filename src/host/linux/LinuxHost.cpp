#include "LinuxHost.h"

#include <cctype>
#include <ctime>
#include <utility>

#include "FileSystemSpace.h"
#include "MemInfo.h"
#include "QtScreen.h"
#include "SystemLocale.h"
#include "TextFile.h"

namespace marqel {
namespace {

// One refresh of the drive table asks every letter within a few milliseconds; the drives it
// sees are read once for it. Letters do not move while the mount table stays the same.
constexpr std::chrono::milliseconds kDriveListLifetime{250};

// "D:\", "D:" or "D:/", in either case: the drive's place from C on.
std::optional<std::size_t> DriveIndex(std::string_view rootPath) {
  if (rootPath.size() < 2 || rootPath.size() > 3 || rootPath[1] != ':') return std::nullopt;
  if (rootPath.size() == 3 && rootPath[2] != '\\' && rootPath[2] != '/') return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rootPath[0])));
  if (letter < 'C' || letter > 'Z') return std::nullopt;
  return static_cast<std::size_t>(letter - 'C');
}

}  // namespace

LinuxHost::LinuxHost() : LinuxHost("/", linuxhost::FileSystemSpace) {}

LinuxHost::LinuxHost(std::filesystem::path systemRoot, linuxhost::SpaceQuery spaceQuery,
                     std::chrono::milliseconds spaceQueryBound)
    : systemRoot_(std::move(systemRoot)), spaceQuery_(std::move(spaceQuery), spaceQueryBound) {}

const std::vector<linuxhost::Drive>& LinuxHost::CurrentDrives() {
  const auto now = std::chrono::steady_clock::now();
  if (!drivesReadAt_ || now - *drivesReadAt_ >= kDriveListLifetime) {
    drives_ = linuxhost::AssignDrives(linuxhost::ReadDriveFacts(systemRoot_));
    drivesReadAt_ = now;
  }
  return drives_;
}

const linuxhost::Drive* LinuxHost::FindDrive(std::string_view rootPath) {
  const auto index = DriveIndex(rootPath);
  if (!index) return nullptr;
  const std::vector<linuxhost::Drive>& drives = CurrentDrives();
  return *index < drives.size() ? &drives[*index] : nullptr;
}

DriveType LinuxHost::GetDriveTypeA(std::string_view rootPath) {
  const linuxhost::Drive* drive = FindDrive(rootPath);
  return drive != nullptr ? drive->Type : DriveType::NoRootDir;
}

std::optional<std::string> LinuxHost::GetVolumeInformationA(std::string_view rootPath) {
  const linuxhost::Drive* drive = FindDrive(rootPath);
  if (drive == nullptr || !drive->MountPoint) return std::nullopt;
  return drive->Label;
}

std::optional<DiskFreeSpace> LinuxHost::GetDiskFreeSpaceA(std::string_view rootPath) {
  const linuxhost::Drive* drive = FindDrive(rootPath);
  if (drive == nullptr || !drive->MountPoint) return std::nullopt;
  return spaceQuery_.Ask(*drive->MountPoint);
}

std::optional<MemoryStatus> LinuxHost::GlobalMemoryStatus() {
  const auto text = linuxhost::ReadTextFile(systemRoot_ / "proc/meminfo");
  if (!text) return std::nullopt;
  return linuxhost::ParseMemInfo(*text);
}

std::optional<TPoint> LinuxHost::GetCursorPos() { return qtscreen::PointerPosition(); }

bool LinuxHost::SetCursorPos(TPoint point) { return qtscreen::MovePointer(point); }

int LinuxHost::GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::FullScreenClientHeight: return qtscreen::FullScreenClientHeight();
    case SystemMetric::CaptionButtonHeight: return qtscreen::CaptionButtonHeight();
  }
  return 0;
}

LocalDateTime LinuxHost::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

ui::TFormatSettings LinuxHost::Locale() { return linuxhost::TranslateLocale(linuxhost::ReadSystemLocale()); }

}  // namespace marqel
