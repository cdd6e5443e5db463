#include "X11EdgeWatch.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

#include "X11Pointer.h"
#include "X11RawMotion.h"
#include "X11Screen.h"
#include "X11WarpRecord.h"
#include "EdgeWatchLoop.h"
#include "XConnection.h"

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

// The loop's port on the watch's own connection, the eventfd that brings orders and the post
// to the program's thread.
class X11EdgeWatch::Port final : public EdgeWatchPort {
 public:
  Port(const Post& post, const std::shared_ptr<Shared>& shared) : post_(post), shared_(shared), display_(*shared->display) {}

  std::optional<EdgeWatchOrder> TakeOrder() override {
    std::lock_guard<std::mutex> hold(shared_->lock);
    if (shared_->quit) return EdgeWatchOrder{true};
    if (shared_->generation == taken_) return std::nullopt;
    taken_ = shared_->generation;
    return EdgeWatchOrder{false, shared_->armed, shared_->period, shared_->generation};
  }

  // The touch counts only if no newer watch began and none was cancelled meanwhile.
  void Report(std::uint64_t generation, std::int64_t periods) override {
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
  }

  Clock::time_point Now() override { return Clock::now(); }
  void SleepUntil(Clock::time_point due) override { linuxhost::SleepUntil(due); }
  std::optional<TPoint> ReadPointer() override { return linuxhost::ReadPointer(display_); }
  int FullScreenClientHeight() override { return linuxhost::FullScreenClientHeight(display_); }

  bool Usable() override {
    if (display_.Usable()) return true;
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->quit = true;  // the strip ticks again, and a later Watch says so
    return false;
  }

  void SelectMotion(bool wanted) override { SelectRawMotion(display_.Native(), display_.Root(), wanted); }

  void DiscardMotion() override {
    DrainEvents(display_);
    if (shared_->warps) shared_->warps->TakeWarps();
  }

  bool TakeQueuedMotion() override { return DrainQueuedEvents(display_); }

  Wake Wait() override {
    pollfd sources[3] = {{shared_->wake, POLLIN, 0},
                         {xcb_get_file_descriptor(display_.Native()), POLLIN, 0},
                         {shared_->warps ? shared_->warps->FileDescriptor() : -1, POLLIN, 0}};
    poll(sources, 3, -1);
    if ((sources[0].revents & POLLIN) != 0) {
      std::uint64_t count = 0;
      (void)!read(shared_->wake, &count, sizeof count);
      return Wake::Order;
    }
    // Only a source that poll found readable is read: a quiet one costs no system call.
    const bool moved = (sources[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && DrainEvents(display_);
    const bool warped =
        (sources[2].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && shared_->warps->TakeWarps();
    if (shared_->warps && shared_->warps->Broken()) shared_->warps.reset();
    return moved || warped ? Wake::Motion : Wake::Other;
  }

 private:
  const Post& post_;
  std::shared_ptr<Shared> shared_;
  XConnection& display_;
  std::uint64_t taken_ = 0;
};

void X11EdgeWatch::Run() {
  Port port(post_, shared_);
  EdgeWatchLoop(port).Run();
}

}  // namespace marqel::linuxhost
