/*
 * Answers the program's drive, memory, time, locale and pointer queries from the running Linux
 * system. Drive queries go through FindDrive, which first lets FollowRefresh bring the drive list
 * up to date and send the free-space queries, then turns the letter into a place in that list.
 * Queries are grouped into refreshes by the time between them, so lastDriveQuery_ is state they
 * share. Pointer and screen calls are handed to pointerAndScreen_, with a plain fallback when
 * there is none.
 */
#include "LinuxHost.h"

#include <cctype>
#include <ctime>
#include <utility>

#include "FreeSpaceHelper.h"
#include "MemInfo.h"
#include "SystemLocale.h"
#include "TextFile.h"

namespace marqel {
namespace {

// Drive queries closer together than this belong to one refresh of the drive table: the strip
// asks all its letters within a few milliseconds, and refreshes are a tick (100 ms) apart or
// more. Two refreshes taken for one would only share answers; one refresh is never split.
constexpr std::chrono::milliseconds kRefreshGap{50};

// Drives without a mount point are left out, as there is nothing to query for them.
std::vector<linuxhost::SpaceMount> MountPointsOf(const std::vector<linuxhost::Drive>& drives) {
  std::vector<linuxhost::SpaceMount> mountPoints;
  for (const linuxhost::Drive& drive : drives) {
    if (drive.MountPoint) mountPoints.emplace_back(*drive.MountPoint, drive.MountId);
  }
  return mountPoints;
}

// "D:\", "D:" or "D:/", in either case: the drive's place from C on.
std::optional<std::size_t> DriveIndex(std::string_view rootPath) {
  // The length is checked first, so the indexing below stays in range.
  if (rootPath.size() < 2 || rootPath.size() > 3 || rootPath[1] != ':') return std::nullopt;
  if (rootPath.size() == 3 && rootPath[2] != '\\' && rootPath[2] != '/') return std::nullopt;
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rootPath[0])));
  if (letter < 'C' || letter > 'Z') return std::nullopt;
  // "d:/" gives 'D' - 'C' = 1; A and B were turned away above.
  return static_cast<std::size_t>(letter - 'C');
}

}  // namespace

// Should Start give nullptr, the first refresh tries again through the restart maker of the
// constructor below.
LinuxHost::LinuxHost() : LinuxHost(linuxhost::FreeSpaceHelper::Start(), nullptr) {}

LinuxHost::LinuxHost(std::unique_ptr<linuxhost::SpaceChannel> freeSpace,
                     std::unique_ptr<PointerAndScreen> pointerAndScreen)
    : LinuxHost("/", std::move(freeSpace), linuxhost::SpaceClock::now,
                []() -> std::unique_ptr<linuxhost::SpaceChannel> { return linuxhost::FreeSpaceHelper::Start(); }) {
  pointerAndScreen_ = std::move(pointerAndScreen);
}

// systemRoot_ is declared before the members built from it, so it is set by the time they use it.
// The second lambda holds `this`, so the object must stay at its address.
LinuxHost::LinuxHost(std::filesystem::path systemRoot, std::unique_ptr<linuxhost::SpaceChannel> freeSpace,
                     Clock clock, linuxhost::SpaceChannelMaker restart, std::chrono::milliseconds spaceQueryBound)
    : systemRoot_(std::move(systemRoot)),
      clock_(std::move(clock)),
      mountTable_(systemRoot_ / "proc/self/mountinfo"),
      drives_([root = systemRoot_] { return linuxhost::ReadDriveFacts(root); }, [this] { return mountTable_.Changed(); }),
      freeSpace_(std::move(freeSpace), spaceQueryBound, std::move(restart)),
      memInfo_(systemRoot_ / "proc/meminfo") {}

// The gap runs from the previous query, not from the start of the refresh: queries at 0, 30 and 60
// ms are one refresh, and one at 160 ms begins the next.
void LinuxHost::FollowRefresh() {
  const auto now = clock_();
  const bool begins = !lastDriveQuery_ || now - *lastDriveQuery_ >= kRefreshGap;
  lastDriveQuery_ = now;
  if (!begins) return;
  // The drives come first, since the free-space queries are made from their mount points.
  drives_.Update(now);
  freeSpace_.BeginRefresh(MountPointsOf(drives_.Drives()), now);
}

// The pointer leads into the catalog's list, so use it before the next drive query, which may
// update that list.
const linuxhost::Drive* LinuxHost::FindDrive(std::string_view rootPath) {
  FollowRefresh();
  const auto index = DriveIndex(rootPath);
  if (!index) return nullptr;
  const std::vector<linuxhost::Drive>& drives = drives_.Drives();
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
  // Path and mount ID must both match what MountPointsOf handed over, or no answer is found. A
  // wait can last 200 ms, well over the 50 ms gap, so without the new time stamp the next letter
  // would begin a refresh of its own.
  std::optional<DiskFreeSpace> space = freeSpace_.Answer({*drive->MountPoint, drive->MountId});
  lastDriveQuery_ = clock_();  // after a wait, the refresh goes on from here
  return space;
}

std::optional<MemoryStatus> LinuxHost::GlobalMemoryStatus() {
  const std::optional<std::string_view> text = memInfo_.Read();
  // The text is a view into memInfo_'s buffer, so it is parsed before another read.
  if (!text) return std::nullopt;
  return linuxhost::ParseMemInfo(*text);
}

std::optional<TPoint> LinuxHost::GetCursorPos() {
  return pointerAndScreen_ ? pointerAndScreen_->GetCursorPos() : std::nullopt;
}

bool LinuxHost::SetCursorPos(TPoint point) { return pointerAndScreen_ && pointerAndScreen_->SetCursorPos(point); }

bool LinuxHost::CanMovePointer() { return pointerAndScreen_ && pointerAndScreen_->CanMovePointer(); }

int LinuxHost::GetSystemMetrics(SystemMetric metric) {
  return pointerAndScreen_ ? pointerAndScreen_->GetSystemMetrics(metric) : 0;
}

std::vector<ui::TRect> LinuxHost::Monitors() {
  return pointerAndScreen_ ? pointerAndScreen_->Monitors() : std::vector<ui::TRect>{};
}

int LinuxHost::FullScreenClientHeightOn(const ui::TRect& monitor) {
  return pointerAndScreen_ ? pointerAndScreen_->FullScreenClientHeightOn(monitor) : 0;
}

LocalDateTime LinuxHost::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) return {};
  // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

ui::TFormatSettings LinuxHost::Locale() { return linuxhost::TranslateLocale(linuxhost::ReadSystemLocale()); }

// False when there is no pointerAndScreen_; `touched` is then dropped uncalled.
bool LinuxHost::WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) {
  return pointerAndScreen_ && pointerAndScreen_->WatchLeftEdge(period, std::move(touched));
}

void LinuxHost::CancelLeftEdgeWatch() {
  if (pointerAndScreen_) pointerAndScreen_->CancelLeftEdgeWatch();
}

}  // namespace marqel
