// One refresh of the drive table's free space at a time: every query of a refresh out at once,
// one deadline for all of them, a hung mount not asked again nor waited for while it hangs, and
// late answers that never pass for fresh ones.
#include <gtest/gtest.h>

#include "FakeSpaceWorker.h"
#include "host/linux/FreeSpaceRounds.h"

namespace marqel::linuxhost {
namespace {

// The time runs on the fake worker's clock, so 200 ms costs the tests no real waiting.
constexpr std::chrono::milliseconds kBound{200};

// The worker is shared with the channel, so a test can go on scripting it after the rounds have
// taken the channel over. It is declared first because members are initialised in that order and
// the channel is made from it.
class Rounds : public ::testing::Test {
 protected:
  std::shared_ptr<FakeSpaceWorker> worker = std::make_shared<FakeSpaceWorker>();
  FreeSpaceRounds rounds{std::make_unique<FakeSpaceChannel>(worker), kBound};

  // A refresh a second after the last one, asking each mount in turn as the strip does.
  std::vector<std::optional<DiskFreeSpace>> Refresh(const std::vector<SpaceMount>& mountPoints) {
    // The step is longer than the bound: a refresh at 1 s that waits until 1.2 s is followed by
    // one at 2.2 s, so the earlier deadline is always past.
    worker->now += std::chrono::seconds(1);
    rounds.BeginRefresh(mountPoints, worker->now);
    std::vector<std::optional<DiskFreeSpace>> spaces;
    for (const SpaceMount& mountPoint : mountPoints) spaces.push_back(rounds.Answer(mountPoint));
    return spaces;
  }
};

// Numbered from 1, so Shares(20) ends with "/mnt/share20" and holds the "/mnt/share7" looked up
// later.
std::vector<std::string> Shares(int count) {
  std::vector<std::string> shares;
  for (int i = 1; i <= count; ++i) shares.push_back("/mnt/share" + std::to_string(i));
  return shares;
}

// "/unanswered" has no scripted figures, so the fake sends back a failure at once. That is an
// answer too, unlike silence from a hung mount, and needs no wait.
TEST_F(Rounds, PassesAnswersAndFailuresThrough) {
  worker->answers["/"] = Space(10, 20);
  worker->answers["/home"] = Space(30, 40);
  EXPECT_EQ(Refresh({"/", "/unanswered", "/home"}),
            (std::vector<std::optional<DiskFreeSpace>>{Space(10, 20), std::nullopt, Space(30, 40)}));
  EXPECT_TRUE(worker->waitedUntil.empty()) << "answers that are there are not waited for";
  EXPECT_EQ(rounds.Answer("/elsewhere"), std::nullopt) << "a mount the refresh did not ask fails";
}

TEST_F(Rounds, ARefreshSendsEveryQueryAtOnceAndWaitsOneBoundHoweverManyMountsHang) {
  std::vector<std::string> mounts = {"/"};
  for (const std::string& share : Shares(20)) {
    mounts.push_back(share);
    worker->hanging.insert(share);
  }
  // Put last on purpose: its answer has to get past twenty hung shares.
  mounts.push_back("/home");
  worker->answers["/"] = Space(1, 2);
  worker->answers["/home"] = Space(3, 4);

  worker->now += std::chrono::seconds(1);
  const SpaceClock::time_point start = worker->now;
  rounds.BeginRefresh({mounts.begin(), mounts.end()}, start);
  EXPECT_EQ(worker->sent, mounts) << "all queries are out before the first answer is asked";

  std::vector<std::optional<DiskFreeSpace>> spaces;
  for (const std::string& mountPoint : mounts) spaces.push_back(rounds.Answer(mountPoint));
  // All 22 slots start as failures; only the first and the last get figures.
  std::vector<std::optional<DiskFreeSpace>> expected(mounts.size());
  expected.front() = Space(1, 2);
  expected.back() = Space(3, 4);
  EXPECT_EQ(spaces, expected) << "each hung share fails alone; the drive after them still answers";
  // The fake waits only when no answer is left to hand over, so "/home" was received and kept
  // while a share was being asked for. The first wait moves the clock to the shared deadline, and
  // later receives up to it add no entry. A bound per share would leave twenty entries.
  EXPECT_EQ(worker->waitedUntil, std::vector<SpaceClock::time_point>{start + kBound});
  EXPECT_TRUE(rounds.IsStuck("/mnt/share7"));
}

TEST_F(Rounds, AHungMountIsNeitherAskedAgainNorWaitedForWhileItHangs) {
  worker->answers["/"] = Space(1, 2);
  worker->hanging.insert("/mnt/nas");
  Refresh({"/", "/mnt/nas"});
  // The first refresh may wait for the share once; only waits beyond this count would be wrong.
  const std::size_t waits = worker->waitedUntil.size();

  EXPECT_EQ(Refresh({"/", "/mnt/nas"}), (std::vector<std::optional<DiskFreeSpace>>{Space(1, 2), std::nullopt}));
  EXPECT_EQ(Refresh({"/", "/mnt/nas"}), (std::vector<std::optional<DiskFreeSpace>>{Space(1, 2), std::nullopt}));
  // Three refreshes: "/" is sent in each, the share only in the first.
  EXPECT_EQ(worker->Sent("/mnt/nas"), 1);
  EXPECT_EQ(worker->Sent("/"), 3);
  EXPECT_EQ(worker->waitedUntil.size(), waits) << "later refreshes do not wait for the hung share";
}

// The hung share is unmounted (lazily: its query stays stuck) and a working one is mounted on
// the same folder: a mount of its own, with a new ID, asked at once.
TEST_F(Rounds, ANewMountWhereAHungOneWasIsAsked) {
  worker->hanging.insert("/mnt/nas");
  Refresh({{"/mnt/nas", 41}});
  EXPECT_TRUE(rounds.IsStuck({"/mnt/nas", 41}));
  // Erased, not released: the query for mount 41 stays held and never answers, so the figures
  // below can come only from a new query.
  worker->hanging.erase("/mnt/nas");
  worker->answers["/mnt/nas"] = Space(7, 8);

  EXPECT_EQ(Refresh({{"/mnt/nas", 57}}), (std::vector<std::optional<DiskFreeSpace>>{Space(7, 8)}));
  // One query for ID 41 and one for ID 57. It is counted before the next refresh, which asks
  // again.
  EXPECT_EQ(worker->Sent("/mnt/nas"), 2);
  EXPECT_FALSE(rounds.IsStuck({"/mnt/nas", 57}));
  EXPECT_EQ(Refresh({{"/mnt/nas", 57}}), (std::vector<std::optional<DiskFreeSpace>>{Space(7, 8)}));
}

TEST_F(Rounds, AnAnswerThatCameBetweenRefreshesEndsTheWaitAndTheNextRefreshAsksAfresh) {
  worker->answers["/mnt/nas"] = Space(1, 2);
  worker->hanging.insert("/mnt/nas");
  Refresh({"/mnt/nas"});
  worker->Release("/mnt/nas");  // the stale figures 1 of 2 arrive after the refresh
  // Changed only after the release, which queues the figures as they stand at that moment. The old
  // 1 of 2 is therefore ahead of the new 5 of 6 in the queue and must be passed over.
  worker->answers["/mnt/nas"] = Space(5, 6);

  EXPECT_EQ(Refresh({"/mnt/nas"}), (std::vector<std::optional<DiskFreeSpace>>{Space(5, 6)}));
  EXPECT_EQ(worker->Sent("/mnt/nas"), 2);
  EXPECT_FALSE(rounds.IsStuck("/mnt/nas"));
}

TEST_F(Rounds, AnAnswerThatComesDuringARefreshServesIt) {
  worker->answers["/mnt/nas"] = Space(1, 2);
  worker->hanging.insert("/mnt/nas");
  Refresh({"/mnt/nas"});
  worker->now += std::chrono::seconds(1);
  rounds.BeginRefresh({"/mnt/nas"}, worker->now);
  // Released after the refresh began, where the test above releases before it. The query of the
  // first refresh is still out, so its answer serves this one and no second is sent.
  worker->Release("/mnt/nas");
  EXPECT_EQ(rounds.Answer("/mnt/nas"), Space(1, 2));
  EXPECT_EQ(worker->Sent("/mnt/nas"), 1);
}

TEST_F(Rounds, AnswersInAnyOrderReachTheirMounts) {
  worker->answers["/a"] = Space(1, 1);
  worker->answers["/b"] = Space(2, 2);
  // Both are held so that the releases below set the order of arrival.
  worker->hanging = {"/a", "/b"};
  worker->now += std::chrono::seconds(1);
  rounds.BeginRefresh({"/a", "/b"}, worker->now);
  worker->Release("/b");
  worker->Release("/a");
  // The answer for "/b" is first in the queue, so it has to be kept while "/a" is looked for.
  EXPECT_EQ(rounds.Answer("/a"), Space(1, 1));
  EXPECT_EQ(rounds.Answer("/b"), Space(2, 2));
  EXPECT_TRUE(worker->waitedUntil.empty());
}

TEST_F(Rounds, AMountGoneFromTheTableIsForgottenOnceItsQueryIsBack) {
  worker->answers["/media/stick"] = Space(1, 2);
  Refresh({"/", "/media/stick"});
  Refresh({"/"});
  // The 1 of 2 from the first refresh must not be served to one that did not ask for this mount.
  EXPECT_EQ(rounds.Answer("/media/stick"), std::nullopt);
  EXPECT_EQ(worker->Sent("/media/stick"), 1);
}

TEST(RoundsWithoutWorker, FailEveryQueryAtOnce) {
  auto worker = std::make_shared<FakeSpaceWorker>();
  worker->gone = true;
  // With figures scripted, the failure below can come only from the worker being gone.
  worker->answers["/"] = Space(1, 2);
  FreeSpaceRounds gone(std::make_unique<FakeSpaceChannel>(worker), kBound);
  gone.BeginRefresh({"/"}, worker->now);
  EXPECT_EQ(gone.Answer("/"), std::nullopt);
  EXPECT_TRUE(worker->waitedUntil.empty());

  // A null channel with no way to make another is allowed, and fails in the same way.
  FreeSpaceRounds none(nullptr, kBound);
  none.BeginRefresh({"/"}, worker->now);
  EXPECT_EQ(none.Answer("/"), std::nullopt);
}

TEST(RoundsRestart, AWorkerThatEndedIsReplacedAndEveryMountIsAskedAfresh) {
  auto first = std::make_shared<FakeSpaceWorker>();
  auto second = std::make_shared<FakeSpaceWorker>();
  first->answers["/"] = Space(1, 2);
  first->hanging.insert("/mnt/nas");
  second->answers = {{"/", Space(3, 4)}, {"/mnt/nas", Space(5, 6)}};
  int made = 0;
  FreeSpaceRounds rounds(std::make_unique<FakeSpaceChannel>(first), kBound, [&]() -> std::unique_ptr<SpaceChannel> {
    ++made;
    return std::make_unique<FakeSpaceChannel>(second);
  });
  SpaceClock::time_point now{};
  rounds.BeginRefresh({"/", "/mnt/nas"}, now);
  EXPECT_EQ(rounds.Answer("/mnt/nas"), std::nullopt);
  EXPECT_EQ(made, 0) << "a worker that lives is kept, even with a query stuck";

  first->gone = true;
  now += std::chrono::seconds(1);
  // The replacement is made as the refresh begins, before any answer is asked for, so the new
  // worker gets the whole round of queries.
  rounds.BeginRefresh({"/", "/mnt/nas"}, now);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(second->sent, (std::vector<std::string>{"/", "/mnt/nas"})) << "the share stuck on the old one too";
  EXPECT_EQ(rounds.Answer("/"), Space(3, 4));
  EXPECT_EQ(rounds.Answer("/mnt/nas"), Space(5, 6));
  now += std::chrono::seconds(1);
  rounds.BeginRefresh({"/"}, now);
  // The new worker is alive, so a further refresh keeps it.
  EXPECT_EQ(made, 1);
}

TEST(RoundsRestart, IsTriedAtMostOncePerPause) {
  int tries = 0;
  FreeSpaceRounds rounds(nullptr, kBound, [&]() -> std::unique_ptr<SpaceChannel> {
    ++tries;
    return nullptr;  // no process can be made
  });
  SpaceClock::time_point now{};
  // The refreshes fall at 0, one second short of the pause, and exactly at the pause. The first
  // and the last try; the middle one does not, so a failed try starts the pause as well, and a
  // pause just completed is enough.
  for (const auto step : {std::chrono::seconds(0), kWorkerRestartPause - std::chrono::seconds(1), std::chrono::seconds(1)}) {
    now += step;
    rounds.BeginRefresh({"/"}, now);
    EXPECT_EQ(rounds.Answer("/"), std::nullopt);
  }
  EXPECT_EQ(tries, 2) << "at the start and once the pause had passed";
}

}  // namespace
}  // namespace marqel::linuxhost
