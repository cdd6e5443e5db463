// The operating system's facts as the strip and the accelerator ask for them: drive kinds,
// volume labels, free space, memory, the pointer, two screen metrics, the monitors, the local
// time and the user's locale. One interface with typed results; each system has its own
// implementation under host/, and tests use a scripted fake.
//
// Drives are named by their root path: a letter, ":" and a backslash ("C:\\").
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/FormatSettings.h"
#include "ui/Types.h"

namespace marqel {

enum class DriveType : std::uint32_t {
  Unknown = 0,    // the kind cannot be determined
  NoRootDir = 1,  // no such drive
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6,
};

// What a free-space query gives; bytes are sectorsPerCluster * bytesPerSector * clusters.
struct DiskFreeSpace {
  std::uint64_t SectorsPerCluster = 0;
  std::uint64_t BytesPerSector = 0;
  std::uint64_t FreeClusters = 0;
  std::uint64_t TotalClusters = 0;
};

// Byte counts, 64-bit on every system.
struct MemoryStatus {
  std::uint64_t TotalPhys = 0;
  std::uint64_t AvailPhys = 0;
  std::uint64_t TotalPageFile = 0;
  std::uint64_t AvailPageFile = 0;
};

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// The two screen metrics the strip asks for; the values are the Win32 indices, so the Windows
// host passes them on as they are.
enum class SystemMetric : int {
  FullScreenClientHeight = 17,  // the height of a full-screen window's client area
  CaptionButtonHeight = 31,     // the height of a caption button
};

struct LocalDateTime {
  int Year = 2000;
  int Month = 1;   // 1..12
  int Day = 1;     // 1..31
  int Hour = 0;    // 0..23
  int Minute = 0;
  int Second = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual DriveType GetDriveTypeA(std::string_view rootPath) = 0;
  // The volume's label, however long; nothing when the query fails (no medium, no access).
  virtual std::optional<std::string> GetVolumeInformationA(std::string_view rootPath) = 0;
  virtual std::optional<DiskFreeSpace> GetDiskFreeSpaceA(std::string_view rootPath) = 0;
  virtual std::optional<MemoryStatus> GlobalMemoryStatus() = 0;
  virtual std::optional<TPoint> GetCursorPos() = 0;
  // The system keeps the pointer on the screen; callers learn where it went by reading it again.
  virtual bool SetCursorPos(TPoint point) = 0;
  // Whether this system lets the program move the pointer at all (Wayland does not).
  virtual bool CanMovePointer() { return true; }
  virtual int GetSystemMetrics(SystemMetric metric) = 0;
  // The desktop's monitors, where each stands and its size, in the system's order; none where
  // the system tells none, and then the screen is one monitor at 0, 0 (LeftEdge.h).
  virtual std::vector<ui::TRect> Monitors() { return {}; }
  // The height of a full-screen window's client area on `monitor`, one of Monitors(): its part
  // of the work area less a title bar.
  virtual int FullScreenClientHeightOn(const ui::TRect& monitor);
  virtual LocalDateTime Now() = 0;
  // The user's locale, in the form the program keeps it (ui::FormatSettings).
  virtual ui::TFormatSettings Locale() = 0;

  // Called by the strip while only a touch of the left edge (LeftEdge.h) could make its tick do
  // anything. A host that can watch the edge more cheaply than a tick every `period` says so by
  // returning true; it then calls `touched` once, on the program's own thread, no later than one
  // period after the pointer touches the edge, with the number of periods since the watch began
  // (at least 1), and the strip stops its timer meanwhile. A host that returns false (the
  // default) leaves the strip ticking. A new watch or CancelLeftEdgeWatch ends the previous one,
  // whose `touched` is then never called.
  virtual bool WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t periods)> touched);
  virtual void CancelLeftEdgeWatch() {}
};

// The host the program runs on, set once at start-up (or by a test). The rule of the
// program-wide services (CurrentRegistry is the other): asking for one that is not set is a
// fault of the program, and throws std::logic_error.
Host& CurrentHost();
void SetCurrentHost(Host* host);
// Whether a host is set: windows built without one (in tests) take the usual defaults.
bool HasCurrentHost();

}  // namespace marqel
