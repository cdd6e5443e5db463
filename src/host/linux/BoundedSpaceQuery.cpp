/*
 * Ask turns away a mount listed in stuck_, otherwise has Start launch a detached worker and waits
 * on its future. A future that misses the bound is parked in stuck_ under its mount point. It
 * leaves the map only when IsStuck next polls that mount, so the worker never touches the map and
 * no lock is needed.
 */
#include "BoundedSpaceQuery.h"

#include <system_error>
#include <thread>
#include <utility>

namespace marqel::linuxhost {
namespace {

bool IsReady(const std::future<std::optional<DiskFreeSpace>>& answer, std::chrono::milliseconds wait) {
  return answer.wait_for(wait) == std::future_status::ready;
}

}  // namespace

BoundedSpaceQuery::BoundedSpaceQuery(SpaceQuery query, std::chrono::milliseconds bound)
    : query_(std::move(query)), bound_(bound) {}

bool BoundedSpaceQuery::IsStuck(const std::string& mountPoint) {
  const auto found = stuck_.find(mountPoint);
  if (found == stuck_.end()) return false;
  if (!IsReady(found->second, std::chrono::milliseconds::zero())) return true;
  stuck_.erase(found);  // it has answered at last; that answer is stale
  return false;
}

std::optional<DiskFreeSpace> BoundedSpaceQuery::Ask(const std::string& mountPoint) {
  if (IsStuck(mountPoint)) return std::nullopt;
  std::optional<Answer> answer = Start(mountPoint);
  if (!answer) return std::nullopt;
  if (IsReady(*answer, bound_)) return answer->get();
  // IsStuck has just ruled out an entry for this mount, so emplace always inserts.
  stuck_.emplace(mountPoint, std::move(*answer));
  return std::nullopt;
}

std::optional<BoundedSpaceQuery::Answer> BoundedSpaceQuery::Start(const std::string& mountPoint) {
  std::promise<std::optional<DiskFreeSpace>> promise;
  Answer answer = promise.get_future();
  auto work = [query = query_, mountPoint, promise = std::move(promise)]() mutable {
    std::optional<DiskFreeSpace> space;
    // An exception leaving a thread's function would end the whole program.
    try {
      space = query(mountPoint);
    } catch (...) {
      space.reset();  // a query that throws has failed
    }
    promise.set_value(space);
  };
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error&) {
    return std::nullopt;  // no thread to spare: the query fails
  }
  return answer;
}

}  // namespace marqel::linuxhost
