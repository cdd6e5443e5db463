// A host that tests script: drives, memory, a pointer that the screen clamps, screen metrics,
// the local time and the locale. It records every pointer move.
#pragma once

#include <map>
#include <vector>

#include "host/Host.h"

namespace marqel::test {

struct FakeDrive {
  DriveType Type = DriveType::Fixed;
  std::optional<std::string> Label;       // nothing: the volume query fails
  std::optional<DiskFreeSpace> Space;     // nothing: the free-space query fails
};

// A monitor as the fake host tells it: its place and size, and its full-screen client height.
struct FakeMonitor {
  ui::TRect Bounds;
  int FullScreenClientHeight = 0;
};

class FakeHost : public Host {
 public:
  FakeHost();

  // Bytes per sector 512, one sector per cluster: sizes must be multiples of 512.
  void AddDrive(char letter, DriveType type, std::optional<std::string> label,
                std::uint64_t freeBytes, std::uint64_t totalBytes);
  void AddDrive(char letter, FakeDrive drive) { drives[letter] = std::move(drive); }

  std::map<char, FakeDrive> drives;
  std::optional<MemoryStatus> memory;
  TPoint pointer{};
  int screenWidth = 1024;
  int screenHeight = 768;
  int fullScreenClientHeight = 570;
  int captionButtonHeight = 18;
  std::vector<FakeMonitor> monitors;  // none: the system tells none
  LocalDateTime now{};
  ui::TFormatSettings locale{};
  bool cursorReadFails = false;
  bool pointerMovable = true;  // false: a system that lets no program move the pointer (Wayland)
  // Whether the host watches the left edge for the strip; the running watch's callback, and
  // the period it was given.
  bool watchesLeftEdge = false;
  std::function<void(std::int64_t)> edgeTouched;
  std::chrono::milliseconds edgeWatchPeriod{};
  int edgeWatchCancels = 0;

  std::vector<TPoint> moves;  // every SetCursorPos request, before clamping
  int cursorReads = 0;
  int driveTypeQueries = 0;
  int volumeQueries = 0;
  int spaceQueries = 0;
  int memoryQueries = 0;

  DriveType GetDriveTypeA(std::string_view rootPath) override;
  std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) override;
  std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) override;
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  bool CanMovePointer() override { return pointerMovable; }
  int GetSystemMetrics(SystemMetric metric) override;
  std::vector<ui::TRect> Monitors() override;
  // The told monitor's height; a rectangle that is none of them is a fault of the caller.
  int FullScreenClientHeightOn(const ui::TRect& monitor) override;
  LocalDateTime Now() override { return now; }
  ui::TFormatSettings Locale() override { return locale; }
  bool WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) override;
  void CancelLeftEdgeWatch() override;
  // The watch reports a touch after `periods` tick periods, as the real host does on the
  // program's thread.
  void TouchWatchedEdge(std::int64_t periods);

 private:
  const FakeDrive* Find(std::string_view rootPath) const;
};

}  // namespace marqel::test
