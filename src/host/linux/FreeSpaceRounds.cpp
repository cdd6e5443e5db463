#include "FreeSpaceRounds.h"

#include <algorithm>
#include <utility>

namespace marqel::linuxhost {

FreeSpaceRounds::FreeSpaceRounds(std::unique_ptr<SpaceChannel> channel, std::chrono::milliseconds bound,
                                 SpaceChannelMaker restart)
    : channel_(std::move(channel)), bound_(bound), restart_(std::move(restart)) {}

void FreeSpaceRounds::RestartIfGone(SpaceClock::time_point now) {
  if (!restart_ || (channel_ && !channel_->Gone())) return;
  if (lastRestart_ && now - *lastRestart_ < kWorkerRestartPause) return;
  lastRestart_ = now;
  channel_ = restart_();
  mounts_.clear();  // nothing is out with the new worker
  tickets_.clear();
}

void FreeSpaceRounds::BeginRefresh(const std::vector<SpaceMount>& mountPoints, SpaceClock::time_point now) {
  start_ = now;
  deadline_ = now + bound_;
  // Answers that came in since the last refresh only end their waits: this refresh asks afresh.
  while (channel_) {
    const std::optional<SpaceAnswer> late = channel_->Receive(now);
    if (!late) break;
    Take(*late);
  }
  RestartIfGone(now);
  // Mounts gone from the table are forgotten, unless a query on them is still out.
  std::erase_if(mounts_, [&](const auto& entry) {
    return !entry.second.Outstanding &&
           std::find(mountPoints.begin(), mountPoints.end(), entry.first) == mountPoints.end();
  });
  for (auto& [mountPoint, mount] : mounts_) {
    mount.Answered = false;
    mount.AskedThisRefresh = false;
    mount.Space.reset();
  }
  if (!channel_) return;
  for (const SpaceMount& mountPoint : mountPoints) {
    Mount& mount = mounts_[mountPoint];
    if (mount.Outstanding) continue;  // still out from an earlier refresh: not asked twice
    const std::uint32_t ticket = nextTicket_++;
    if (!channel_->Send(ticket, mountPoint.Path)) continue;  // fails this refresh
    mount.Outstanding = ticket;
    mount.AskedThisRefresh = true;
    tickets_.insert_or_assign(ticket, mountPoint);
  }
}

void FreeSpaceRounds::Take(const SpaceAnswer& answer) {
  const auto ticket = tickets_.find(answer.Ticket);
  if (ticket == tickets_.end()) return;
  const auto mount = mounts_.find(ticket->second);
  tickets_.erase(ticket);
  if (mount == mounts_.end()) return;
  mount->second.Outstanding.reset();
  mount->second.Answered = true;
  mount->second.Space = answer.Space;
}

std::optional<DiskFreeSpace> FreeSpaceRounds::Answer(const SpaceMount& mountPoint) {
  const auto found = mounts_.find(mountPoint);
  if (!channel_ || !deadline_ || found == mounts_.end()) return std::nullopt;
  Mount& mount = found->second;
  // A query still out from an earlier refresh is stuck: its answer is taken if it is already
  // here, and never waited for.
  const SpaceClock::time_point until = mount.AskedThisRefresh ? *deadline_ : start_;
  while (!mount.Answered && mount.Outstanding) {
    const std::optional<SpaceAnswer> answer = channel_->Receive(until);
    if (!answer) break;  // nothing more is waited for in this refresh
    Take(*answer);
  }
  if (!mount.Answered) return std::nullopt;
  return mount.Space;
}

bool FreeSpaceRounds::IsStuck(const SpaceMount& mountPoint) const {
  const auto found = mounts_.find(mountPoint);
  return found != mounts_.end() && found->second.Outstanding && !found->second.Answered;
}

}  // namespace marqel::linuxhost
