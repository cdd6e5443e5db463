// The free space of the drives, one refresh of the drive table at a time, through the
// free-space worker (SpaceChannel). The first query of a refresh hands every mount's query to the
// worker at once, and the refresh waits for their answers against one deadline, the bound after
// its start: however many mounts hang, a refresh waits one bound in all. A mount that has not
// answered by then fails for this refresh and is not asked again while its query is out. An
// answer that comes while a refresh is under way serves it (it is as fresh as its arrival); one
// that comes between refreshes only ends the wait, and the next refresh asks afresh.
//
// A mount is known by its place and its mount ID (mountinfo's first field): a hung share that
// is unmounted and replaced by another mount on the same folder is a new mount, asked at once,
// while the old one's query stays out.
//
// A worker that has ended (killed, say) is replaced at the start of a refresh, at most once per
// kWorkerRestartPause, and every mount is asked afresh of the new one.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SpaceChannel.h"

namespace marqel::linuxhost {

constexpr std::chrono::milliseconds kSpaceQueryBound{200};
constexpr std::chrono::seconds kWorkerRestartPause{10};

struct SpaceMount {
  SpaceMount(std::string path, std::uint64_t id = 0) : Path(std::move(path)), Id(id) {}
  SpaceMount(const char* path) : Path(path) {}

  std::string Path;
  std::uint64_t Id = 0;  // 0 where it is not known

  auto operator<=>(const SpaceMount&) const = default;
};

class FreeSpaceRounds {
 public:
  // Without a channel every query fails until `restart` makes one (without `restart`, for good).
  explicit FreeSpaceRounds(std::unique_ptr<SpaceChannel> channel, std::chrono::milliseconds bound = kSpaceQueryBound,
                           SpaceChannelMaker restart = {});

  // Begins a refresh at `now`: a query for each of `mounts` that has none out.
  void BeginRefresh(const std::vector<SpaceMount>& mounts, SpaceClock::time_point now);
  // The free space of one mount for the refresh under way, waiting at most until its deadline.
  std::optional<DiskFreeSpace> Answer(const SpaceMount& mount);

  // Whether a query on this mount is still out past the deadline of the refresh that sent it.
  bool IsStuck(const SpaceMount& mount) const;

 private:
  struct Mount {
    std::optional<std::uint32_t> Outstanding;  // the ticket of the query not answered yet
    bool AskedThisRefresh = false;             // only these are waited for
    std::optional<DiskFreeSpace> Space;        // this refresh's answer
    bool Answered = false;
  };

  void Take(const SpaceAnswer& answer);
  // A new worker in place of one that has ended, when one may be made at `now`.
  void RestartIfGone(SpaceClock::time_point now);

  std::unique_ptr<SpaceChannel> channel_;
  std::chrono::milliseconds bound_;
  SpaceChannelMaker restart_;
  std::optional<SpaceClock::time_point> lastRestart_;
  std::map<SpaceMount, Mount> mounts_;
  std::map<std::uint32_t, SpaceMount> tickets_;  // ticket: its mount
  std::uint32_t nextTicket_ = 1;
  SpaceClock::time_point start_{};
  std::optional<SpaceClock::time_point> deadline_;
};

}  // namespace marqel::linuxhost
