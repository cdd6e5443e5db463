// The edge watch's decisions under scripted timings: a clock that moves only when the watch
// sleeps or asks the server, a pointer that jumps at given moments, and a server that reports a
// motion while it is selected, either on the socket (Wait sees it) or, when it comes during a
// round trip, along with the reply (only TakeQueuedMotion sees it).
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "host/linux/EdgeWatchLoop.h"

namespace marqel::linuxhost {
namespace {

using Clock = EdgeWatchPort::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int kScreenHeight = 741;
constexpr TPoint kAway{600, 400};
constexpr TPoint kEdge{0, 300};

struct ReportMade {
  std::uint64_t Generation;
  std::int64_t Periods;
  microseconds At;
};

class ScriptedPort final : public EdgeWatchPort {
 public:
  microseconds roundTrip{500};

  // From `at` on, the pointer is at `point`.
  void MoveAt(microseconds at, TPoint point) { moves_[at] = point; }
  // At `at` the program's thread gives an order.
  void OrderAt(microseconds at, bool armed) { orders_[at] = armed; }
  // From `at` on, the server is gone.
  void ServerGoneAt(microseconds at) { goneAt_ = at; }

  std::vector<ReportMade> reports;
  bool sleptThroughAMotion = false;  // Wait was called with a motion in the queue
  bool waitedForever = false;        // Wait had nothing left to wake it, and the script ended
  bool selected = false;
  int pointerReads = 0;

  std::optional<EdgeWatchOrder> TakeOrder() override {
    if (waitedForever || Elapsed() >= kEnd) return EdgeWatchOrder{true};
    std::optional<EdgeWatchOrder> newest;
    for (auto it = orders_.begin(); it != orders_.end() && it->first <= Elapsed();) {
      ++generation_;
      newest = EdgeWatchOrder{false, it->second, milliseconds(100), generation_};
      it = orders_.erase(it);
    }
    return newest;
  }

  void Report(std::uint64_t generation, std::int64_t periods) override {
    reports.push_back({generation, periods, Elapsed()});
  }

  Clock::time_point Now() override { return now_; }

  void SleepUntil(Clock::time_point due) override { AdvanceTo(std::max(now_, due)); }

  std::optional<TPoint> ReadPointer() override {
    ++pointerReads;
    if (!Usable()) return std::nullopt;
    const TPoint seen = PointerAt(Elapsed());
    // A motion during the round trip is read together with the reply.
    const microseconds sent = Elapsed();
    AdvanceTo(now_ + roundTrip);
    for (const auto& [at, point] : moves_) {
      if (at > sent && at <= Elapsed() && selected) queued_ = true;
    }
    return seen;
  }

  int FullScreenClientHeight() override { return kScreenHeight; }

  bool Usable() override { return !goneAt_ || Elapsed() < *goneAt_; }

  void SelectMotion(bool wanted) override {
    selected = wanted;
    if (wanted) selectedSince_ = Elapsed();
  }

  void DiscardMotion() override { queued_ = false; }

  bool TakeQueuedMotion() override { return std::exchange(queued_, false); }

  Wake Wait() override {
    if (queued_) sleptThroughAMotion = true;
    // The next thing that makes a descriptor readable: an order, a motion the server reports
    // on the socket (one after the last round trip), or the server going away.
    std::optional<microseconds> next;
    Wake wake = Wake::Other;
    const auto consider = [&](microseconds at, Wake what) {
      if (at > Elapsed() && (!next || at < *next)) {
        next = at;
        wake = what;
      }
    };
    if (!orders_.empty()) consider(orders_.begin()->first, Wake::Order);
    if (selected) {
      for (const auto& [at, point] : moves_) {
        if (at > selectedSince_) consider(at, Wake::Motion);
      }
    }
    if (goneAt_) consider(*goneAt_, Wake::Other);
    if (!next) {
      // Nothing will ever wake it: the script ends.
      waitedForever = true;
      AdvanceTo(Clock::time_point(kEnd));
      return Wake::Other;
    }
    AdvanceTo(Clock::time_point(*next));
    return wake;
  }

 private:
  static constexpr microseconds kEnd = std::chrono::seconds(30);

  microseconds Elapsed() const { return std::chrono::duration_cast<microseconds>(now_.time_since_epoch()); }
  void AdvanceTo(Clock::time_point when) { now_ = when; }

  TPoint PointerAt(microseconds at) const {
    TPoint point = kAway;
    for (const auto& [from, where] : moves_) {
      if (from <= at) point = where;
    }
    return point;
  }

  Clock::time_point now_{};
  std::map<microseconds, TPoint> moves_;
  std::map<microseconds, bool> orders_;
  std::optional<microseconds> goneAt_;
  microseconds selectedSince_{0};
  bool queued_ = false;
  std::uint64_t generation_ = 0;
};

constexpr microseconds Ms(double ms) { return microseconds(static_cast<std::int64_t>(ms * 1000)); }

// The watch is ordered at 0 with the pointer away from the edge. It samples at 100, 200, ... ms;
// each read is a round trip of 0.5 ms. The fifth still sample (500 ms) makes it rest: it selects
// motion and reads the pointer once more, from 500.5 to 501 ms.
struct TouchCase {
  const char* name;
  double touchMs;
  double reportedAtMs;
  std::int64_t periods;
};

void PrintTo(const TouchCase& touch, std::ostream* out) { *out << touch.name; }

class ATouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(ATouch, IsReportedOnceWhenTheWatchNextLooks) {
  const TouchCase& touch = GetParam();
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.MoveAt(Ms(touch.touchMs), kEdge);
  EdgeWatchLoop(port).Run();

  ASSERT_EQ(port.reports.size(), 1u) << touch.name;
  EXPECT_EQ(port.reports[0].Generation, 1u);
  EXPECT_EQ(port.reports[0].Periods, touch.periods);
  EXPECT_NEAR(static_cast<double>(port.reports[0].At.count()), touch.reportedAtMs * 1000, 1000) << touch.name;
  EXPECT_FALSE(port.sleptThroughAMotion) << touch.name;
  EXPECT_FALSE(port.selected) << "the motion selection outlives the watch";
}

INSTANTIATE_TEST_SUITE_P(
    Timings, ATouch,
    ::testing::Values(
        TouchCase{"while sampling: seen at the next sample", 250, 300, 3},
        TouchCase{"just before the fifth sample", 499, 500, 5},
        // The selection is in force and the pointer read shows the old place: the motion's report
        // comes with the reply, and only the queue holds it.
        // The read that would confirm the rest sees the pointer moved: the watch samples on.
        TouchCase{"during the fifth sample's round trip", 500.2, 600, 6},
        // The selection is in force and the read shows the old place: the motion's report comes
        // with the reply, and only the queue holds it.
        TouchCase{"during the round trip that confirms the rest", 500.7, 501, 5},
        TouchCase{"just after the rest began", 502, 502, 5},
        TouchCase{"after a long rest", 4000, 4000, 40}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return "case" + std::to_string(info.index); });

TEST(EdgeWatchLoop, AMotionThatIsNoTouchWakesItAndItRestsAgain) {
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.MoveAt(Ms(2000), TPoint{0, 0});  // the top corner is no touch
  port.MoveAt(Ms(2000.2 + 600), TPoint{1, 300});
  port.MoveAt(Ms(5000), kEdge);
  EdgeWatchLoop(port).Run();

  ASSERT_EQ(port.reports.size(), 1u);
  EXPECT_NEAR(static_cast<double>(port.reports[0].At.count()), 5000 * 1000, 1000);
  EXPECT_FALSE(port.sleptThroughAMotion);
}

TEST(EdgeWatchLoop, ARestingWatchReadsThePointerNoMoreUntilAMotion) {
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.MoveAt(Ms(20000), kEdge);
  EdgeWatchLoop(port).Run();

  // Five samples and the read that confirms the rest; then the touch's wake-up and sample.
  EXPECT_EQ(port.pointerReads, 7);
  ASSERT_EQ(port.reports.size(), 1u);
}

TEST(EdgeWatchLoop, ACancelledWatchReportsNothingAndStopsListening) {
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.OrderAt(Ms(1000), false);
  port.MoveAt(Ms(2000), kEdge);
  EdgeWatchLoop(port).Run();

  EXPECT_TRUE(port.reports.empty());
  EXPECT_FALSE(port.selected);
}

TEST(EdgeWatchLoop, ANewWatchStartsItsOwnCount) {
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.OrderAt(Ms(1000), true);
  port.MoveAt(Ms(1250), kEdge);
  EdgeWatchLoop(port).Run();

  ASSERT_EQ(port.reports.size(), 1u);
  EXPECT_EQ(port.reports[0].Generation, 2u);
  // The resting watch wakes for the order and samples from it on: 1100, 1200, 1300.
  EXPECT_EQ(port.reports[0].Periods, 3);
}

TEST(EdgeWatchLoop, AReportedWatchWaitsForTheNextOrder) {
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.MoveAt(Ms(250), kEdge);
  port.MoveAt(Ms(900), kAway);
  port.OrderAt(Ms(3000), true);
  port.MoveAt(Ms(3450), kEdge);
  EdgeWatchLoop(port).Run();

  ASSERT_EQ(port.reports.size(), 2u);
  EXPECT_EQ(port.reports[0].Generation, 1u);
  EXPECT_EQ(port.reports[1].Generation, 2u);
  EXPECT_NEAR(static_cast<double>(port.reports[1].At.count()), 3500 * 1000, 1000);
}

TEST(EdgeWatchLoop, TheServerGoneGivesTheTicksBack) {
  ScriptedPort port;
  port.OrderAt(Ms(0), true);
  port.ServerGoneAt(Ms(3000));
  EdgeWatchLoop(port).Run();

  ASSERT_EQ(port.reports.size(), 1u);
  EXPECT_EQ(port.reports[0].Periods, 1);
  EXPECT_FALSE(port.waitedForever);
}

TEST(EdgeWatchLoop, WithoutAnOrderNothingIsSampled) {
  ScriptedPort port;
  port.MoveAt(Ms(100), kEdge);
  EdgeWatchLoop(port).Run();

  EXPECT_TRUE(port.reports.empty());
  EXPECT_EQ(port.pointerReads, 0);
}

}  // namespace
}  // namespace marqel::linuxhost
