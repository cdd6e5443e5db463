// The drive table's refresh through the real Linux host: every letter C to Z asked the way the
// strip asks it (its kind three times, its label and its free space once), on this machine's
// own mounts with statvfs; then the same with one mount whose query hangs; then a machine with
// all 24 letters in use, made of this machine's folders, with and without a hung mount.
// A refresh must stay far under one tick (100 ms).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/linux/FileSystemSpace.h"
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

// A statvfs that hangs on one mount until the benchmark ends, as a dead network share does.
class HangingMount {
 public:
  explicit HangingMount(std::string mountPoint) : state_(std::make_shared<State>()), mountPoint_(std::move(mountPoint)) {}
  ~HangingMount() {
    {
      std::lock_guard lock(state_->mutex);
      state_->released = true;
    }
    state_->changed.notify_all();
  }

  linuxhost::SpaceQuery Query() const {
    return [state = state_, hung = mountPoint_](const std::string& mountPoint) {
      if (mountPoint == hung) {
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [&] { return state->released; });
      }
      return linuxhost::FileSystemSpace(mountPoint);
    };
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
  };
  std::shared_ptr<State> state_;
  std::string mountPoint_;
};

void ReportDrives(benchmark::State& run, int drives) { run.counters["drives"] = drives; }

void BM_HostRefreshThisMachine(benchmark::State& run) {
  LinuxHost host;
  int drives = 0;
  for (auto _ : run) drives = RefreshAllLetters(host);
  ReportDrives(run, drives);
}
BENCHMARK(BM_HostRefreshThisMachine)->Unit(benchmark::kMicrosecond);

// Each refresh with a host that has not read the mount table, devices and labels yet.
void BM_HostRefreshThisMachineReadingTheMountTable(benchmark::State& run) {
  int drives = 0;
  for (auto _ : run) {
    LinuxHost host;
    drives = RefreshAllLetters(host);
  }
  ReportDrives(run, drives);
}
BENCHMARK(BM_HostRefreshThisMachineReadingTheMountTable)->Unit(benchmark::kMicrosecond);

// The root hangs: the first refresh waits for the bound once (outside the measure), every
// later one fails the root at once.
void BM_HostRefreshThisMachineWithTheRootHung(benchmark::State& run) {
  const HangingMount hanging("/");
  LinuxHost host("/", hanging.Query());
  RefreshAllLetters(host);
  int drives = 0;
  for (auto _ : run) drives = RefreshAllLetters(host);
  ReportDrives(run, drives);
  if (host.GetDiskFreeSpaceA("C:\\")) run.SkipWithError("the hung root answered");
}
BENCHMARK(BM_HostRefreshThisMachineWithTheRootHung)->Unit(benchmark::kMicrosecond);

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
      if (minor == 12) hungMount_ = folder.string();
      ++minor;
    }
  }
  ~FullMachine() {
    std::error_code error;
    if (!root_.empty()) fs::remove_all(root_, error);
  }

  const fs::path& Root() const { return root_; }
  const std::string& HungMount() const { return hungMount_; }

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
  std::string hungMount_;
};

void BM_HostRefresh24Drives(benchmark::State& run) {
  const FullMachine machine;
  LinuxHost host(machine.Root(), linuxhost::FileSystemSpace);
  int drives = 0;
  for (auto _ : run) drives = RefreshAllLetters(host);
  ReportDrives(run, drives);
  if (drives != 24) run.SkipWithError("not all 24 letters were in use");
}
BENCHMARK(BM_HostRefresh24Drives)->Unit(benchmark::kMicrosecond);

void BM_HostRefresh24DrivesWithOneHung(benchmark::State& run) {
  const FullMachine machine;
  const HangingMount hanging(machine.HungMount());
  LinuxHost host(machine.Root(), hanging.Query());
  RefreshAllLetters(host);
  int drives = 0;
  for (auto _ : run) drives = RefreshAllLetters(host);
  ReportDrives(run, drives);
  if (drives != 24) run.SkipWithError("not all 24 letters were in use");
}
BENCHMARK(BM_HostRefresh24DrivesWithOneHung)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marqel
