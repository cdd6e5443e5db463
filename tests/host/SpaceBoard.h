// A free-space query that tests script: answers per mount point, mounts whose queries hang
// until the test releases them, and a count of the queries started and finished on each.
// The board is shared with the query threads, so it outlives a test that ends while one of
// its queries still hangs; a hung query gives up by itself after ten seconds.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "HostPrinters.h"
#include "host/linux/BoundedSpaceQuery.h"

namespace marqel::linuxhost {

struct SpaceBoard {
  std::mutex mutex;
  std::condition_variable released;
  std::map<std::string, DiskFreeSpace> answers;
  std::set<std::string> hanging;
  std::set<std::string> throwing;
  std::map<std::string, int> started;
  std::map<std::string, int> finished;

  void Hang(const std::string& mountPoint) {
    std::lock_guard lock(mutex);
    hanging.insert(mountPoint);
  }
  void Release(const std::string& mountPoint) {
    {
      std::lock_guard lock(mutex);
      hanging.erase(mountPoint);
    }
    released.notify_all();
  }
  void Answer(const std::string& mountPoint, DiskFreeSpace space) {
    std::lock_guard lock(mutex);
    answers[mountPoint] = space;
  }
  int Started(const std::string& mountPoint) {
    std::lock_guard lock(mutex);
    return started[mountPoint];
  }
  int Finished(const std::string& mountPoint) {
    std::lock_guard lock(mutex);
    return finished[mountPoint];
  }
};

inline SpaceQuery QueryOn(std::shared_ptr<SpaceBoard> board) {
  return [board](const std::string& mountPoint) -> std::optional<DiskFreeSpace> {
    std::unique_lock lock(board->mutex);
    ++board->started[mountPoint];
    board->released.wait_for(lock, std::chrono::seconds(10), [&] { return board->hanging.count(mountPoint) == 0; });
    ++board->finished[mountPoint];
    if (board->throwing.count(mountPoint) != 0) throw std::runtime_error("the query failed");
    const auto found = board->answers.find(mountPoint);
    if (found == board->answers.end()) return std::nullopt;
    return found->second;
  };
}

inline DiskFreeSpace Space(std::uint64_t freeClusters, std::uint64_t totalClusters) {
  return {1, 4096, freeClusters, totalClusters};
}

}  // namespace marqel::linuxhost
