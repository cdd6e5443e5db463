// The drive table's refresh through the real Linux host and its free-space helper process: every
// letter C to Z asked the way the strip asks it (its kind three times, its label and its free
// space once), on this machine's own mounts with statvfs; then a machine with all 24 letters in
// use, made of this machine's folders, with none or 20 of them hung like dead network shares:
// the first refresh waits one bound (200 ms) for all the hung ones together, later ones none.
// A refresh that waits for nothing must stay far under one tick (100 ms).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/linux/DriveFacts.h"
#include "host/linux/DriveModel.h"
#include "host/linux/FileSystemSpace.h"
#include "host/linux/FreeSpaceHelper.h"
#include "host/linux/LinuxHost.h"

namespace marqel {
namespace {

namespace fs = std::filesystem;

int RefreshAllLetters(Host& host) {
  int drives = 0;
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const char root[] = {letter, ':', '\\', '\0'};
    if (host.GetDriveTypeA(root) == DriveType::NoRootDir) continue;
    benchmark::DoNotOptimize(host.GetVolumeInformationA(root));
    benchmark::DoNotOptimize(host.GetDriveTypeA(root));
    benchmark::DoNotOptimize(host.GetDiskFreeSpaceA(root));
    benchmark::DoNotOptimize(host.GetDriveTypeA(root));
    ++drives;
  }
  return drives;
}

// Drive queries closer together than this belong to one refresh; the benchmarks leave this much
// between refreshes, outside the measure.
constexpr auto kBetweenRefreshes = std::chrono::milliseconds(60);

void ReportDrives(benchmark::State& run, int drives) { run.counters["drives"] = drives; }

// Times one refresh at a time, with a pause before it so that it is a refresh of its own.
template <typename Refresh>
void TimeRefreshes(benchmark::State& run, Refresh refresh) {
  int drives = 0;
  for (auto _ : run) {
    std::this_thread::sleep_for(kBetweenRefreshes);
    const auto start = std::chrono::steady_clock::now();
    drives = refresh();
    run.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  ReportDrives(run, drives);
}

void BM_HostRefreshThisMachine(benchmark::State& run) {
  LinuxHost host;
  TimeRefreshes(run, [&] { return RefreshAllLetters(host); });
}
BENCHMARK(BM_HostRefreshThisMachine)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(30);

// Reading the mount table, the block devices and the labels, and lettering the drives: what a
// refresh adds when the mount table has changed or the media rescan is due.
void BM_DriveFactsReadThisMachine(benchmark::State& run) {
  std::size_t drives = 0;
  for (auto _ : run) drives = linuxhost::AssignDrives(linuxhost::ReadDriveFacts("/")).size();
  run.counters["drives"] = static_cast<double>(drives);
}
BENCHMARK(BM_DriveFactsReadThisMachine)->Unit(benchmark::kMicrosecond);

// A system root whose mount table letters C to Z: "/" and 23 folders of this machine, each as a
// file system of its own, so that every letter's free space is a real statvfs.
class FullMachine {
 public:
  FullMachine() {
    char pattern[] = "/tmp/marqel-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    root_ = pattern;
    fs::create_directories(root_ / "proc/self");
    std::ofstream table(root_ / "proc/self/mountinfo");
    table << "1 0 8:0 / / rw - ext4 /dev/sda rw\n";
    int minor = 1;
    for (const fs::path& folder : Folders()) {
      table << 1 + minor << " 1 8:" << minor << " / " << folder.string() << " rw - ext4 /dev/sda" << minor << " rw\n";
      mounts_.push_back(folder.string());
      ++minor;
    }
  }
  ~FullMachine() {
    std::error_code error;
    if (!root_.empty()) fs::remove_all(root_, error);
  }

  const fs::path& Root() const { return root_; }
  // The last `count` mounts (the root is never among them).
  std::vector<std::string> HungMounts(std::size_t count) const {
    return {mounts_.end() - static_cast<std::ptrdiff_t>(std::min(count, mounts_.size())), mounts_.end()};
  }

 private:
  static std::vector<fs::path> Folders() {
    std::vector<fs::path> folders;
    std::error_code error;
    for (const char* parent : {"/usr", "/etc", "/var"}) {
      for (fs::directory_iterator it(parent, error), end; !error && it != end && folders.size() < 23; it.increment(error)) {
        const std::string name = it->path().string();
        std::error_code typeError;
        if (it->is_directory(typeError) && name.find(' ') == std::string::npos) folders.push_back(it->path());
      }
    }
    return folders;
  }

  fs::path root_;
  std::vector<std::string> mounts_;
};

// In the helper process: the mounts in `hung` never answer, as dead network shares do.
linuxhost::SpaceQuery HangingOn(std::vector<std::string> hung) {
  return [hung = std::move(hung)](const std::string& mountPoint) -> std::optional<DiskFreeSpace> {
    if (std::find(hung.begin(), hung.end(), mountPoint) != hung.end()) {
      for (;;) pause();
    }
    return linuxhost::FileSystemSpace(mountPoint);
  };
}

// The first refresh with range(0) of the 24 drives hung: the one that waits for them.
void BM_HostFirstRefresh24Drives(benchmark::State& run) {
  const FullMachine machine;
  const std::vector<std::string> hung = machine.HungMounts(static_cast<std::size_t>(run.range(0)));
  int drives = 0;
  for (auto _ : run) {
    run.PauseTiming();
    auto host = std::make_unique<LinuxHost>(machine.Root(), linuxhost::FreeSpaceHelper::Start(HangingOn(hung)));
    run.ResumeTiming();
    drives = RefreshAllLetters(*host);
    run.PauseTiming();
    host.reset();
    run.ResumeTiming();
  }
  ReportDrives(run, drives);
  if (drives != 24) run.SkipWithError("not all 24 letters were in use");
}
BENCHMARK(BM_HostFirstRefresh24Drives)->ArgName("hung")->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every later refresh with the same shares still hung: none is waited for again.
void BM_HostLaterRefresh24Drives(benchmark::State& run) {
  const FullMachine machine;
  LinuxHost host(machine.Root(),
                 linuxhost::FreeSpaceHelper::Start(HangingOn(machine.HungMounts(static_cast<std::size_t>(run.range(0))))));
  const int drives = RefreshAllLetters(host);
  TimeRefreshes(run, [&] { return RefreshAllLetters(host); });
  if (drives != 24) run.SkipWithError("not all 24 letters were in use");
}
BENCHMARK(BM_HostLaterRefresh24Drives)->ArgName("hung")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(30);

}  // namespace
}  // namespace marqel
