// A touch of the left edge reveals the strip once the pointer has stayed there for the stored
// reveal delay; leaving the edge starts the wait again.
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

void StoreRevealDelay(MemoryRegistry& registry, std::uint32_t milliseconds) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(milliseconds >> shift & 0xFF));
  registry.OpenKey("Software")->WriteValue("Marqel", "revealdelay", RegistryValue{ValueType::Dword, bytes});
}

class RevealDelay : public StripFixture {
 protected:
  explicit RevealDelay(std::uint32_t delay)
      : StripFixture([delay](MemoryRegistry& registry) { StoreRevealDelay(registry, delay); }) {
    AddExampleDrives();
    TickAt(500, 300);
  }
  // Ticks at the edge until the strip shows, at most `limit`; how many it took.
  int TicksToReveal(int limit = 40) {
    for (int tick = 1; tick <= limit; ++tick) {
      TickAt(0, 300);
      if (Form1->Visible()) return tick;
    }
    return 0;
  }
};

struct DelayCase {
  std::uint32_t delay;
  int ticks;  // the tick at the edge that reveals, at 100 ms a tick
};

class Delays : public RevealDelay, public ::testing::WithParamInterface<DelayCase> {
 protected:
  Delays() : RevealDelay(GetParam().delay) {}
};

TEST_P(Delays, RevealOnTheTickAtWhichThePointerHasStayedThatLong) {
  EXPECT_EQ(TicksToReveal(), GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Delays,
                         ::testing::Values(DelayCase{0, 1}, DelayCase{100, 2}, DelayCase{400, 5}, DelayCase{450, 6},
                                           DelayCase{2000, 21}, DelayCase{2001, 1}),
                         [](const auto& info) { return "Delay" + std::to_string(info.param.delay); });

class FourHundred : public RevealDelay {
 protected:
  FourHundred() : RevealDelay(400) {}
};

TEST_F(FourHundred, ATouchOfTwoHundredMillisecondsRevealsNothingAndLeavingStartsTheWaitAgain) {
  for (int tick = 0; tick < 3; ++tick) TickAt(0, 300);  // 0, 100 and 200 ms
  TickAt(1, 300);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(TicksToReveal(), 5) << "the wait starts again from the next touch";
}

TEST_F(FourHundred, ThePointerMayMoveAlongTheEdgeWhileItWaits) {
  for (int y : {300, 280, 250, 200}) TickAt(0, y);
  EXPECT_FALSE(Form1->Visible());
  TickAt(0, 190);
  ASSERT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->Top(), 190 - Form1->Height() / 2) << "placed beside the pointer of the revealing tick";
}

TEST_F(FourHundred, TheNextRevealWaitsAgain) {
  ASSERT_EQ(TicksToReveal(), 5);
  TickAt(900, 300);
  ASSERT_FALSE(Form1->Visible());
  EXPECT_EQ(TicksToReveal(), 5);
}

// The watch hands over the touch; the strip then ticks through the wait, since a pointer that
// rests at the edge gives the watch nothing more to report.
TEST_F(FourHundred, ATouchTheEdgeWatchHandsOverStartsTheWaitAndTheStripTicksThroughIt) {
  host.watchesLeftEdge = true;
  TickAt(500, 300);
  ASSERT_FALSE(Form1->Timer1->Enabled()) << "the watch stands in for the ticks";
  host.pointer = {0, 300};
  host.TouchWatchedEdge(3);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(Form1->Timer1->Enabled());
  EXPECT_FALSE(host.edgeTouched) << "no watch while the touch waits";
  EXPECT_EQ(TicksToReveal(), 4);
}

TEST_F(FourHundred, APointerThatLeavesDuringTheWaitGivesTheTicksBackToTheWatch) {
  host.watchesLeftEdge = true;
  TickAt(500, 300);
  host.pointer = {0, 300};
  host.TouchWatchedEdge(3);
  TickAt(0, 300);
  TickAt(40, 300);
  EXPECT_FALSE(Form1->Timer1->Enabled());
  EXPECT_TRUE(host.edgeTouched);
}

}  // namespace
}  // namespace marqel::test
