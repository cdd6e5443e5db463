#include "X11EdgeWatch.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

#include "X11Pointer.h"
#include "X11RawMotion.h"
#include "X11Screen.h"
#include "X11WarpRecord.h"
#include "XConnection.h"
#include "host/LeftEdge.h"

namespace marqel::linuxhost {
namespace {

using Clock = std::chrono::steady_clock;

// Throws away what the server sent; true when there was anything.
bool DrainEvents(XConnection& display) {
  bool any = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(display.Native())) {
    any = true;
    std::free(event);
  }
  return any;
}

void SleepUntil(Clock::time_point due) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count();
  const timespec until{static_cast<time_t>(since / 1000000000), static_cast<long>(since % 1000000000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

// The same for the events already read from the socket, without reading it.
bool DrainQueuedEvents(XConnection& display) {
  bool any = false;
  while (xcb_generic_event_t* event = xcb_poll_for_queued_event(display.Native())) {
    any = true;
    std::free(event);
  }
  return any;
}

}  // namespace

// What the program's thread and the watch's thread share, under `lock`.
struct X11EdgeWatch::Shared {
  std::mutex lock;
  bool quit = false;
  std::uint64_t generation = 0;  // moves on with every Watch and Cancel
  bool armed = false;
  std::chrono::milliseconds period{100};
  Touched touched;
  int wake = -1;  // an eventfd that ends the thread's sleep
  std::unique_ptr<XConnection> display;
  std::unique_ptr<X11WarpRecord> warps;  // on `display`, so it goes first; nothing where the server does not record
};

X11EdgeWatch::X11EdgeWatch(Post post, ui::DeviceScale scale)
    : post_(std::move(post)), scale_(scale), shared_(std::make_shared<Shared>()) {}

X11EdgeWatch::~X11EdgeWatch() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> hold(shared_->lock);
      shared_->quit = true;
    }
    const std::uint64_t one = 1;
    (void)!write(shared_->wake, &one, sizeof one);
    thread_.join();
  }
  if (shared_->wake >= 0) close(shared_->wake);
}

bool X11EdgeWatch::Watch(std::chrono::milliseconds period, Touched touched) {
  if (!post_) return false;
  if (!thread_.joinable()) {
    std::unique_ptr<XConnection> display = XConnection::Open(scale_);
    if (!display || !HasRawMotion(display->Native())) return false;
    shared_->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (shared_->wake < 0) return false;
    shared_->display = std::move(display);
    shared_->warps = X11WarpRecord::Start(*shared_->display);
    thread_ = std::thread([this] { Run(); });
    pthread_setname_np(thread_.native_handle(), "edge watch");
  }
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    if (shared_->quit) return false;  // the connection broke: the strip ticks again
    ++shared_->generation;
    shared_->armed = true;
    shared_->period = period;
    shared_->touched = std::move(touched);
  }
  const std::uint64_t one = 1;
  (void)!write(shared_->wake, &one, sizeof one);
  return true;
}

void X11EdgeWatch::Cancel() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(shared_->lock);
    ++shared_->generation;
    shared_->armed = false;
    shared_->touched = nullptr;
  }
  const std::uint64_t one = 1;
  (void)!write(shared_->wake, &one, sizeof one);
}

void X11EdgeWatch::Run() {
  XConnection& display = *shared_->display;
  enum class Mode { Idle, Sampling, Resting } mode = Mode::Idle;
  std::uint64_t generation = 0;
  std::chrono::milliseconds period{100};
  Clock::time_point began, due;
  std::optional<TPoint> last;
  int stillSamples = 0;

  // Hands the touch to the program's thread; it counts only if no newer watch began meanwhile.
  const auto report = [&](std::int64_t periods) {
    post_([weak = std::weak_ptr<Shared>(shared_), generation, periods] {
      const std::shared_ptr<Shared> shared = weak.lock();
      if (!shared) return;
      Touched touched;
      {
        std::lock_guard<std::mutex> hold(shared->lock);
        if (shared->generation != generation || !shared->armed) return;
        shared->armed = false;
        touched = std::move(shared->touched);
      }
      if (touched) touched(periods);
    });
  };
  const auto wakeOnMotion = [&](bool moved) {
    if (moved && mode == Mode::Resting) {
      SelectRawMotion(display.Native(), display.Root(), false);
      mode = Mode::Sampling;
      due = Clock::now();
      stillSamples = 0;
    }
  };
  const auto stopResting = [&] {
    if (mode == Mode::Resting) SelectRawMotion(display.Native(), display.Root(), false);
  };

  for (;;) {
    {
      std::lock_guard<std::mutex> hold(shared_->lock);
      if (shared_->quit) break;
      if (shared_->generation != generation) {
        generation = shared_->generation;
        stopResting();
        mode = shared_->armed ? Mode::Sampling : Mode::Idle;
        period = shared_->period;
        began = Clock::now();
        due = began + period;
        last.reset();
        stillSamples = 0;
      }
    }
    if (mode == Mode::Sampling) {
      // Between samples nothing else can matter: sleep as a bare poller does. A new watch or a
      // cancel is seen at the next sample; the server's leftovers are read before resting.
      SleepUntil(due);
    } else {
      // Events a reply brought along wait in the connection's queue, where poll cannot see them.
      wakeOnMotion(DrainQueuedEvents(display));
      pollfd sources[3] = {{shared_->wake, POLLIN, 0},
                           {xcb_get_file_descriptor(display.Native()), POLLIN, 0},
                           {shared_->warps ? shared_->warps->FileDescriptor() : -1, POLLIN, 0}};
      poll(sources, 3, -1);
      if ((sources[0].revents & POLLIN) != 0) {
        std::uint64_t count = 0;
        (void)!read(shared_->wake, &count, sizeof count);
        continue;
      }
      // Only a source that poll found readable is read: a quiet one costs no system call.
      const bool moved = (sources[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && DrainEvents(display);
      const bool warped =
          (sources[2].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && shared_->warps->TakeWarps();
      if (shared_->warps && shared_->warps->Broken()) shared_->warps.reset();
      wakeOnMotion(moved || warped);
    }
    if (!display.Usable()) {
      // Without the server nothing can be watched: give the ticks back.
      if (mode != Mode::Idle) report(1);
      std::lock_guard<std::mutex> hold(shared_->lock);
      shared_->quit = true;
      break;
    }
    if (mode != Mode::Sampling || Clock::now() < due) continue;

    const Clock::time_point now = Clock::now();
    const std::optional<TPoint> pointer = ReadPointer(display);
    if (pointer && pointer->X == 0 && TouchesLeftEdge(*pointer, FullScreenClientHeight(display))) {
      report(std::max<std::int64_t>(1, (now - began) / period));
      mode = Mode::Idle;
      continue;
    }
    stillSamples = (pointer && last && *pointer == *last) ? stillSamples + 1 : 0;
    last = pointer;
    due += period;
    if (due <= now) due = now + period;
    if (stillSamples + 1 >= kRestingSamples) {
      // What came while sampling is old news. The reply to a read after the selection proves it
      // in force: a motion before it shows in the position, one after it as an event.
      DrainEvents(display);
      if (shared_->warps) shared_->warps->TakeWarps();
      SelectRawMotion(display.Native(), display.Root(), true);
      if (ReadPointer(display) == last) {
        mode = Mode::Resting;
      } else {
        SelectRawMotion(display.Native(), display.Root(), false);
        stillSamples = 0;
      }
    }
  }
}

}  // namespace marqel::linuxhost
