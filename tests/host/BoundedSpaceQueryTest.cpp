// Free-space queries bounded in time: answers pass through, a hung mount fails at once after
// its first bound and is not asked again until its query has come back.
#include <gtest/gtest.h>

#include <thread>

#include "SpaceBoard.h"

namespace marqel::linuxhost {
namespace {

// A short bound: these tests wait for it, the real one is kSpaceQueryBound.
constexpr std::chrono::milliseconds kShortBound{20};

class BoundedQuery : public ::testing::Test {
 protected:
  std::shared_ptr<SpaceBoard> board = std::make_shared<SpaceBoard>();
  BoundedSpaceQuery query{QueryOn(board), kShortBound};

  // Waits until the hung query on a mount has come back, as the next tick would find it.
  void WaitUntilBack(const std::string& mountPoint) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (query.IsStuck(mountPoint) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(BoundedQuery, PassesAnswersAndFailuresThrough) {
  board->Answer("/", Space(10, 20));
  board->throwing.insert("/broken");
  EXPECT_EQ(query.Ask("/"), Space(10, 20));
  EXPECT_EQ(query.Ask("/unanswered"), std::nullopt);
  EXPECT_EQ(query.Ask("/broken"), std::nullopt) << "a query that throws has failed";
  EXPECT_EQ(query.Ask("/"), Space(10, 20)) << "and leaves the others as they were";
}

TEST_F(BoundedQuery, AHungMountFailsAndIsNotAskedAgainWhileItHangs) {
  board->Answer("/", Space(10, 20));
  board->Answer("/mnt/nas", Space(1, 2));
  board->Hang("/mnt/nas");

  EXPECT_EQ(query.Ask("/mnt/nas"), std::nullopt);
  EXPECT_EQ(board->Finished("/mnt/nas"), 0) << "the caller came back while the query still hung";
  EXPECT_TRUE(query.IsStuck("/mnt/nas"));
  EXPECT_EQ(query.Ask("/"), Space(10, 20)) << "other mounts answer meanwhile";
  EXPECT_EQ(query.Ask("/mnt/nas"), std::nullopt);
  EXPECT_EQ(board->Started("/mnt/nas"), 1) << "no second query on a hung mount";

  board->Answer("/mnt/nas", Space(3, 4));
  board->Release("/mnt/nas");
  WaitUntilBack("/mnt/nas");
  EXPECT_EQ(query.Ask("/mnt/nas"), Space(3, 4)) << "once back, the mount is asked afresh";
  EXPECT_EQ(board->Started("/mnt/nas"), 2);
}

}  // namespace
}  // namespace marqel::linuxhost
