/*
 * Answers the host queries from public fields that a test sets beforehand, and counts or records
 * many of the calls for it to check afterwards. The drive queries share one lookup by root path,
 * where an unknown drive reads as NoRootDir or as a failed query. A pointer move changes what
 * later pointer reads return, and an edge watch holds its callback until the test fires it or the
 * watch is cancelled.
 */
#include "FakeHost.h"

#include <stdexcept>

#include <algorithm>

namespace marqel::test {

FakeHost::FakeHost() {
  memory = MemoryStatus{};
}

void FakeHost::AddDrive(char letter, DriveType type, std::optional<std::string> label,
                        std::uint64_t freeBytes, std::uint64_t totalBytes) {
  // Sizes are stored as counts of 512-byte clusters: 4096 free bytes become 8.
  drives[letter] = FakeDrive{type, std::move(label), DiskFreeSpace{1, 512, freeBytes / 512, totalBytes / 512}};
}

const FakeDrive* FakeHost::Find(std::string_view rootPath) const {
  // Only the exact three-character root matches: "C:\" finds a drive added as 'C', while "C:",
  // "C:\dir" and "c:\" find nothing.
  if (rootPath.size() != 3 || rootPath[1] != ':' || rootPath[2] != '\\') return nullptr;
  const auto it = drives.find(rootPath[0]);
  return it == drives.end() ? nullptr : &it->second;
}

DriveType FakeHost::GetDriveTypeA(std::string_view rootPath) {
  ++driveTypeQueries;
  const FakeDrive* drive = Find(rootPath);
  return drive == nullptr ? DriveType::NoRootDir : drive->Type;
}

std::optional<std::string> FakeHost::GetVolumeInformationA(std::string_view rootPath) {
  ++volumeQueries;
  const FakeDrive* drive = Find(rootPath);
  return drive == nullptr ? std::nullopt : drive->Label;
}

std::optional<DiskFreeSpace> FakeHost::GetDiskFreeSpaceA(std::string_view rootPath) {
  ++spaceQueries;
  const FakeDrive* drive = Find(rootPath);
  return drive == nullptr ? std::nullopt : drive->Space;
}

std::optional<MemoryStatus> FakeHost::GlobalMemoryStatus() {
  ++memoryQueries;
  return memory;
}

std::optional<TPoint> FakeHost::GetCursorPos() {
  ++cursorReads;
  if (cursorReadFails) return std::nullopt;
  return pointer;
}

bool FakeHost::SetCursorPos(TPoint point) {
  // The request is kept as asked, the pointer as clamped: on a screen 1024 wide, an X of 5000
  // leaves the pointer at 1023.
  moves.push_back(point);
  pointer.X = std::clamp(point.X, 0, screenWidth - 1);
  pointer.Y = std::clamp(point.Y, 0, screenHeight - 1);
  return true;
}

bool FakeHost::WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) {
  if (!watchesLeftEdge) return false;
  edgeWatchPeriod = period;
  edgeTouched = std::move(touched);
  return true;
}

void FakeHost::CancelLeftEdgeWatch() {
  ++edgeWatchCancels;
  edgeTouched = nullptr;
}

void FakeHost::TouchWatchedEdge(std::int64_t periods) {
  // The watch ends before its callback runs, so a new watch that the callback starts is not wiped
  // out; a touch with no watch running does nothing.
  auto touched = std::move(edgeTouched);
  edgeTouched = nullptr;
  if (touched) touched(periods);
}

int FakeHost::GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::FullScreenClientHeight: return fullScreenClientHeight;
    case SystemMetric::CaptionButtonHeight: return captionButtonHeight;
  }
  return 0;
}

std::vector<ui::TRect> FakeHost::Monitors() {
  std::vector<ui::TRect> places;
  for (const FakeMonitor& monitor : monitors) places.push_back(monitor.Bounds);
  return places;
}

int FakeHost::FullScreenClientHeightOn(const ui::TRect& place) {
  for (const FakeMonitor& monitor : monitors) {
    if (monitor.Bounds == place) return monitor.FullScreenClientHeight;
  }
  throw std::logic_error("the fake host told no such monitor");
}

}  // namespace marqel::test
