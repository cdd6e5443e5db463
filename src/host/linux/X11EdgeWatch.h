// The left-edge watch of the X11 host: a thread with its own X connection runs the watch's loop
// (EdgeWatchLoop.h) while only a touch of the left edge could make the strip's ticks do anything.
//
// While the pointer rests, the server wakes it: XInput 2 raw motion on the root window reports
// the next motion of any pointer device (selected only while resting, so motion costs nothing
// extra while it samples), and RECORD the next warp by any program (X11WarpRecord.h). A touch is
// handed to the program's own thread through `post`. Without XInput 2, or without a display, it
// does not watch and the strip keeps ticking. Without RECORD, a warp straight onto the edge of a
// resting pointer is seen only at the next motion of a device.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "ui/DeviceScale.h"

namespace marqel::linuxhost {

class X11EdgeWatch {
 public:
  using Post = std::function<void(std::function<void()>)>;
  using Touched = std::function<void(std::int64_t periods)>;

  // `post` runs a function on the program's own thread, from any thread; `scale` is the
  // screen's, for the pointer's logical position.
  X11EdgeWatch(Post post, ui::DeviceScale scale);
  ~X11EdgeWatch();
  X11EdgeWatch(const X11EdgeWatch&) = delete;
  X11EdgeWatch& operator=(const X11EdgeWatch&) = delete;

  // Begins a watch (ending one that runs); false when this display cannot be watched.
  bool Watch(std::chrono::milliseconds period, Touched touched);
  void Cancel();

 private:
  struct Shared;
  class Port;
  void Run();

  Post post_;
  ui::DeviceScale scale_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace marqel::linuxhost
