// The left-edge watch's decisions, apart from the X connection and the threads it runs on.
//
// The watch stands in for the strip's ticks while only a touch of the left edge could make them
// do anything. It samples the pointer once a period, as the ticks would, and tests the edge as
// the strip does. Once the pointer has rested for kRestingSamples samples it stops sampling and
// sleeps until the server reports the next motion or warp; the first one starts the sampling
// again at once. A touch is reported once, and the watch then waits for its next order.
//
// Everything it asks of the world goes through an EdgeWatchPort: the X11 watch gives it the
// server and the program's thread (X11EdgeWatch.h), the tests a scripted clock and pointer.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "host/Host.h"

namespace marqel::linuxhost {

// What the program's thread last asked for: a watch with a sampling period, or none.
struct EdgeWatchOrder {
  bool quit = false;
  bool armed = false;
  std::chrono::milliseconds period{100};
  std::uint64_t generation = 0;  // tells the orders apart; a report carries its order's
};

class EdgeWatchPort {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Wake { Order, Motion, Other };

  virtual ~EdgeWatchPort() = default;

  // An order newer than the last one taken, or nothing.
  virtual std::optional<EdgeWatchOrder> TakeOrder() = 0;
  // Hands a touch to the program's thread; `periods` counts the sampling periods since the order.
  virtual void Report(std::uint64_t generation, std::int64_t periods) = 0;

  virtual Clock::time_point Now() = 0;
  // Sleeps without waking for orders or motion: between samples nothing else can matter.
  virtual void SleepUntil(Clock::time_point due) = 0;
  // A round trip to the server; nothing when it does not answer.
  virtual std::optional<TPoint> ReadPointer() = 0;
  virtual int FullScreenClientHeight() = 0;
  // False once the server has gone away.
  virtual bool Usable() = 0;

  // Whether the server reports every motion of a pointer device.
  virtual void SelectMotion(bool wanted) = 0;
  // Throws away the motions and warps reported so far.
  virtual void DiscardMotion() = 0;
  // Takes the motions already read from the server along with a reply: they no longer make the
  // connection readable, so Wait would sleep through them.
  virtual bool TakeQueuedMotion() = 0;
  // Sleeps until an order, a motion or a warp comes, or the connection breaks, and takes it.
  virtual Wake Wait() = 0;
};

class EdgeWatchLoop {
 public:
  static constexpr int kRestingSamples = 5;

  explicit EdgeWatchLoop(EdgeWatchPort& port) : port_(port) {}

  // Watches as ordered until the quit order, or until the server has gone away (a running watch
  // then reports a touch, so that the strip ticks again).
  void Run();

 private:
  enum class Mode { Idle, Sampling, Resting };

  void Follow(const EdgeWatchOrder& order);
  void WaitForMotion();
  void WakeUp();
  void Sample();
  void TryToRest();

  EdgeWatchPort& port_;
  Mode mode_ = Mode::Idle;
  std::uint64_t generation_ = 0;
  std::chrono::milliseconds period_{100};
  EdgeWatchPort::Clock::time_point began_, due_;
  std::optional<TPoint> last_;
  int stillSamples_ = 0;
};

}  // namespace marqel::linuxhost
