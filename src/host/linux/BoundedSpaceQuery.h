// Free-space queries that never hold the caller longer than a bound. A hung network share can
// block statvfs for minutes; each query therefore runs on a thread of its own and the caller
// waits for it at most `bound`. A query that has not answered by then counts as failed, and
// while it is still running no second query is started on the same mount: the caller gets a
// failure at once. Once the stuck query returns, its late answer is thrown away and the next
// request asks afresh.
//
// The hand-over is one std::promise per query: the worker owns the promise and a copy of
// everything it reads (the query function, the mount point) and touches nothing else, so it
// may outlive this object. This object is used from the program's one thread only.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "host/Host.h"

namespace marqel::linuxhost {

using SpaceQuery = std::function<std::optional<DiskFreeSpace>(const std::string& mountPoint)>;

constexpr std::chrono::milliseconds kSpaceQueryBound{200};

class BoundedSpaceQuery {
 public:
  // `query` must be safe to call from another thread.
  explicit BoundedSpaceQuery(SpaceQuery query, std::chrono::milliseconds bound = kSpaceQueryBound);

  std::optional<DiskFreeSpace> Ask(const std::string& mountPoint);

  // Whether a query on this mount is still running past its bound.
  bool IsStuck(const std::string& mountPoint);

 private:
  using Answer = std::future<std::optional<DiskFreeSpace>>;

  std::optional<Answer> Start(const std::string& mountPoint);

  SpaceQuery query_;
  std::chrono::milliseconds bound_;
  std::map<std::string, Answer> stuck_;  // mount point: the answer still awaited
};

}  // namespace marqel::linuxhost
