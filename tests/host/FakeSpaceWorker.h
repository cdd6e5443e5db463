// A free-space worker that tests script, with a clock of their own: answers per mount point,
// mounts whose queries are held until the test releases them, every query in the order it was
// sent, and every wait. Nothing happens by itself: a receive that finds no answer waits by
// moving the clock on to its deadline, so tests see how long the program would have waited.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HostPrinters.h"
#include "host/linux/SpaceChannel.h"

namespace marqel::linuxhost {

struct FakeSpaceWorker {
  SpaceClock::time_point now{};
  std::map<std::string, DiskFreeSpace> answers;  // a mount without one fails its queries
  std::set<std::string> hanging;
  bool gone = false;  // the worker has ended: nothing is sent
  std::vector<std::string> sent;
  std::vector<SpaceClock::time_point> waitedUntil;
  std::deque<SpaceAnswer> arrived;
  std::multimap<std::string, std::uint32_t> held;

  SpaceAnswer AnswerFor(std::uint32_t ticket, const std::string& mountPoint) const {
    const auto found = answers.find(mountPoint);
    if (found == answers.end()) return {ticket, std::nullopt};
    return {ticket, found->second};
  }
  // The held queries on this mount answer now, with the mount's answer as it is now.
  void Release(const std::string& mountPoint) {
    hanging.erase(mountPoint);
    const auto [first, last] = held.equal_range(mountPoint);
    for (auto it = first; it != last; ++it) arrived.push_back(AnswerFor(it->second, mountPoint));
    held.erase(mountPoint);
  }
  int Sent(const std::string& mountPoint) const {
    return static_cast<int>(std::count(sent.begin(), sent.end(), mountPoint));
  }
  SpaceClock::time_point Clock() const { return now; }
};

class FakeSpaceChannel : public SpaceChannel {
 public:
  explicit FakeSpaceChannel(std::shared_ptr<FakeSpaceWorker> worker) : worker_(std::move(worker)) {}

  bool Send(std::uint32_t ticket, const std::string& mountPoint) override {
    if (worker_->gone) return false;
    worker_->sent.push_back(mountPoint);
    if (worker_->hanging.count(mountPoint) != 0) {
      worker_->held.emplace(mountPoint, ticket);
    } else {
      worker_->arrived.push_back(worker_->AnswerFor(ticket, mountPoint));
    }
    return true;
  }

  std::optional<SpaceAnswer> Receive(SpaceClock::time_point deadline) override {
    if (!worker_->arrived.empty()) {
      const SpaceAnswer answer = worker_->arrived.front();
      worker_->arrived.pop_front();
      return answer;
    }
    if (deadline > worker_->now) {
      worker_->waitedUntil.push_back(deadline);
      worker_->now = deadline;
    }
    return std::nullopt;
  }

  bool Gone() const override { return worker_->gone; }

 private:
  std::shared_ptr<FakeSpaceWorker> worker_;
};

inline DiskFreeSpace Space(std::uint64_t freeClusters, std::uint64_t totalClusters) {
  return {1, 4096, freeClusters, totalClusters};
}

}  // namespace marqel::linuxhost
