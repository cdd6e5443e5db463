// The layer-shell program's pointer and screen over scripted surfaces: a touch of the edge is
// handed to the strip once, from the loop, never after a cancel; a pointer already resting on
// the edge counts unless the strip has had that position; the screen metrics are the output's.
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "host/wayland/WaylandPointerAndScreen.h"

namespace marqel {
namespace {

using namespace std::chrono_literals;

// Stands in for the compositor's side, so that a test decides when the pointer arrives and when
// the loop runs. An event stores the position and calls the registered callback; work posted in
// answer waits in a queue until RunPosted. The gap between the two is where the tests cancel,
// replace or destroy the watch. The fixture counts the touches that come through to the watcher.
class ScriptedSurfaces : public LayerShellSurfaces {
 public:
  std::optional<TPoint> PointerPosition() override { return pointer; }
  void OnPointerSeen(std::function<void()> seen) override { seen_ = std::move(seen); }
  void Post(std::function<void()> work) override { posted_.push_back(std::move(work)); }
  int WorkAreaHeight() override { return 740; }
  int TitleBarHeight() override { return 14; }
  int CaptionButtonHeight() override { return 10; }

  // The pointer arrives at `at` over one of the surfaces.
  void Event(TPoint at) {
    // Stored before the callback runs, so a callback that asks for the position gets the new one.
    pointer = at;
    if (seen_) seen_();
  }
  // An empty function registered through OnPointerSeen counts as no longer listening.
  bool Listening() const { return static_cast<bool>(seen_); }
  void RunPosted() {
    // Each work is taken off the queue before it runs, so it may post more; that is run in the
    // same call.
    while (!posted_.empty()) {
      auto work = std::move(posted_.front());
      posted_.pop_front();
      work();
    }
  }
  std::size_t Posted() const { return posted_.size(); }

  std::optional<TPoint> pointer;

 private:
  std::function<void()> seen_;
  std::deque<std::function<void()>> posted_;
};

class WaylandPointerTest : public ::testing::Test {
 protected:
  bool Watch() {
    return part.WatchLeftEdge(100ms, [this](std::int64_t periods) {
      ++touches;
      lastPeriods = periods;
    });
  }

  ScriptedSurfaces surfaces;
  // Holds on to the surfaces, so it is declared after them and destroyed before them.
  WaylandPointerAndScreen part{surfaces};
  int touches = 0;
  std::int64_t lastPeriods = 0;
};

TEST_F(WaylandPointerTest, EventsOnTheSurfacesAreHandedOverOnceFromTheLoop) {
  ASSERT_TRUE(Watch());
  surfaces.Event({0, 300});
  surfaces.Event({0, 301});
  EXPECT_EQ(touches, 0) << "not inside the event's delivery";
  // Two events before the loop runs still leave a single posted work.
  EXPECT_EQ(surfaces.Posted(), 1u);
  surfaces.RunPosted();
  EXPECT_EQ(touches, 1);
  EXPECT_GE(lastPeriods, 1);
  EXPECT_FALSE(surfaces.Listening()) << "the watch ends with its touch";
  surfaces.Event({0, 302});
  surfaces.RunPosted();
  EXPECT_EQ(touches, 1);
}

TEST_F(WaylandPointerTest, ACancelBeforeTheLoopRunsDropsTheTouch) {
  ASSERT_TRUE(Watch());
  surfaces.Event({0, 300});
  part.CancelLeftEdgeWatch();
  // The posted work stays in the queue after the cancel and is run here; it must find for itself
  // that its watch is over.
  surfaces.RunPosted();
  EXPECT_EQ(touches, 0);
}

TEST_F(WaylandPointerTest, ANewWatchDropsTheTouchPostedForTheOldOne) {
  ASSERT_TRUE(Watch());
  // At x 5 the pointer is over a surface but not resting on the edge. At x 0 the later watches
  // would count a resting pointer as a touch of their own, and the zero expected below would not
  // hold.
  surfaces.Event({5, 300});
  int oldTouches = 0;
  ASSERT_TRUE(part.WatchLeftEdge(100ms, [&](std::int64_t) { ++oldTouches; }));
  ASSERT_TRUE(Watch());
  surfaces.RunPosted();
  EXPECT_EQ(oldTouches, 0);
  EXPECT_EQ(touches, 0);
}

TEST_F(WaylandPointerTest, APointerRestingOnTheEdgeCountsOnceUntilItMoves) {
  // Sets the position without an event, so the touch can come only from the check made as the
  // watch begins.
  surfaces.pointer = TPoint{0, 300};
  ASSERT_TRUE(Watch());
  surfaces.RunPosted();
  EXPECT_EQ(touches, 1) << "resting on the edge as the watch begins";
  ASSERT_TRUE(Watch());
  surfaces.RunPosted();
  EXPECT_EQ(touches, 1) << "the strip has had this very position";
  // Still on the edge but at another height, which makes it a position the strip has not had.
  surfaces.pointer = TPoint{0, 310};
  ASSERT_TRUE(Watch());
  surfaces.RunPosted();
  EXPECT_EQ(touches, 2);
}

TEST_F(WaylandPointerTest, APostOutlivingThePartDoesNothing) {
  auto shortLived = std::make_unique<WaylandPointerAndScreen>(surfaces);
  ASSERT_TRUE(shortLived->WatchLeftEdge(100ms, [this](std::int64_t) { ++touches; }));
  surfaces.Event({0, 300});
  // The queue belongs to the surfaces, so the posted work outlives the part and runs after its
  // destruction without touching it.
  shortLived.reset();
  surfaces.RunPosted();
  EXPECT_EQ(touches, 0);
}

TEST_F(WaylandPointerTest, TheScreenIsTheLeftOutputLessTheDrawnTitleBarAndThePointerStays) {
  EXPECT_EQ(part.GetSystemMetrics(SystemMetric::FullScreenClientHeight), 740 - 14);
  EXPECT_EQ(part.GetSystemMetrics(SystemMetric::CaptionButtonHeight), 10);
  EXPECT_FALSE(part.CanMovePointer());
  EXPECT_FALSE(part.SetCursorPos({3, 4}));
  surfaces.pointer = TPoint{40, 50};
  EXPECT_EQ(part.GetCursorPos(), (TPoint{40, 50}));
}

}  // namespace
}  // namespace marqel
