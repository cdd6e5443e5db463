#include "EdgeWatchLoop.h"

#include <algorithm>

#include "host/LeftEdge.h"

namespace marqel::linuxhost {

void EdgeWatchLoop::Run() {
  for (;;) {
    if (const std::optional<EdgeWatchOrder> order = port_.TakeOrder()) {
      if (order->quit) return;
      Follow(*order);
    }
    if (mode_ == Mode::Sampling) {
      port_.SleepUntil(due_);
    } else {
      WaitForMotion();
    }
    if (!port_.Usable()) {
      if (mode_ != Mode::Idle) port_.Report(generation_, 1);
      return;
    }
    if (mode_ == Mode::Sampling && port_.Now() >= due_) Sample();
  }
}

void EdgeWatchLoop::Follow(const EdgeWatchOrder& order) {
  if (mode_ == Mode::Resting) port_.SelectMotion(false);
  generation_ = order.generation;
  mode_ = order.armed ? Mode::Sampling : Mode::Idle;
  period_ = order.period;
  began_ = port_.Now();
  due_ = began_ + period_;
  last_.reset();
  stillSamples_ = 0;
}

// A motion that came with the reply confirming the rest was read from the socket already: only
// the queue holds it, and the socket would stay quiet until the next motion.
void EdgeWatchLoop::WaitForMotion() {
  const bool moved = port_.TakeQueuedMotion() || port_.Wait() == EdgeWatchPort::Wake::Motion;
  if (moved && mode_ == Mode::Resting) WakeUp();
}

void EdgeWatchLoop::WakeUp() {
  port_.SelectMotion(false);
  mode_ = Mode::Sampling;
  due_ = port_.Now();
  stillSamples_ = 0;
}

void EdgeWatchLoop::Sample() {
  const EdgeWatchPort::Clock::time_point now = port_.Now();
  const std::optional<TPoint> pointer = port_.ReadPointer();
  // The screen's height costs a round trip: it is asked only in the edge's column.
  if (pointer && pointer->X == 0 && TouchesLeftEdge(*pointer, port_.FullScreenClientHeight())) {
    port_.Report(generation_, std::max<std::int64_t>(1, (now - began_) / period_));
    mode_ = Mode::Idle;
    return;
  }
  stillSamples_ = (pointer && last_ && *pointer == *last_) ? stillSamples_ + 1 : 0;
  last_ = pointer;
  due_ += period_;
  if (due_ <= now) due_ = now + period_;
  if (stillSamples_ + 1 >= kRestingSamples) TryToRest();
}

// What came while sampling is old news. The reply to a read after the selection proves it in
// force: a motion before it shows in the position, one after it as an event.
void EdgeWatchLoop::TryToRest() {
  port_.DiscardMotion();
  port_.SelectMotion(true);
  if (port_.ReadPointer() == last_) {
    mode_ = Mode::Resting;
  } else {
    port_.SelectMotion(false);
    stillSamples_ = 0;
  }
}

}  // namespace marqel::linuxhost
