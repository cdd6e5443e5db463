// The host on Linux. Its own facts are the machine's: drives are the machine's mounts lettered
// C to Z (see DriveModel.h, read again as DriveCatalog.h says) with their free space from
// statvfs in a helper process, one refresh waiting one bound at most (FreeSpaceRounds.h); memory
// from /proc/meminfo; the local time from the C library; the locale's formats from LC_TIME and
// LC_NUMERIC. The pointer and the screen are the session's: a PointerAndScreen handed to it (on
// X11 X11PointerAndScreen.h, on Wayland the host/wayland ones); without one, the pointer is
// unknown, cannot be moved, and the screen metrics are 0.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DriveCatalog.h"
#include "DriveModel.h"
#include "FreeSpaceRounds.h"
#include "KeptOpenFile.h"
#include "MountTableWatch.h"
#include "SpaceChannel.h"
#include "host/Host.h"
#include "host/PointerAndScreen.h"

namespace marqel {

class LinuxHost : public Host {
 public:
  using Clock = std::function<linuxhost::SpaceClock::time_point()>;

  // This machine: its own /proc, /sys and /dev, and statvfs in a helper process started now.
  LinuxHost();
  // This machine, with the free-space helper started earlier (FreeSpaceHelper::Start; a
  // helper that ends is started again) and the session's pointer and screen.
  LinuxHost(std::unique_ptr<linuxhost::SpaceChannel> freeSpace, std::unique_ptr<PointerAndScreen> pointerAndScreen);
  // The system files under `systemRoot`, free space through `freeSpace` (replaced by `restart`
  // should it end) and time from `clock`.
  LinuxHost(std::filesystem::path systemRoot, std::unique_ptr<linuxhost::SpaceChannel> freeSpace,
            Clock clock = linuxhost::SpaceClock::now, linuxhost::SpaceChannelMaker restart = {},
            std::chrono::milliseconds spaceQueryBound = linuxhost::kSpaceQueryBound);

  DriveType GetDriveTypeA(std::string_view rootPath) override;
  std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) override;
  std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) override;
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  bool CanMovePointer() override;
  int GetSystemMetrics(SystemMetric metric) override;
  std::vector<ui::TRect> Monitors() override;
  int FullScreenClientHeightOn(const ui::TRect& monitor) override;
  LocalDateTime Now() override;
  ui::TFormatSettings Locale() override;
  bool WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) override;
  void CancelLeftEdgeWatch() override;

 private:
  // The drive a root path ("D:\") names, or nullptr.
  const linuxhost::Drive* FindDrive(std::string_view rootPath);
  // Called by every drive query: the first one of a refresh of the drive table brings the
  // drives up to date and sends all free-space queries.
  void FollowRefresh();

  std::filesystem::path systemRoot_;
  Clock clock_;
  linuxhost::MountTableWatch mountTable_;
  linuxhost::DriveCatalog drives_;
  linuxhost::FreeSpaceRounds freeSpace_;
  std::optional<linuxhost::SpaceClock::time_point> lastDriveQuery_;  // when the last one returned
  linuxhost::KeptOpenFile memInfo_;
  std::unique_ptr<PointerAndScreen> pointerAndScreen_;  // nullptr: none
};

}  // namespace marqel
