/*
 * Runs a thread that sleeps in poll() on an inotify descriptor and on an eventfd, which the
 * destructor writes to end it. Each round sets up the folder's watch if there is none, gathers the
 * events and posts a call unless one is still waiting to run. Posted calls share ownership of the
 * state, so one that runs after the watch is destroyed sees it stopped and does nothing.
 */
#include "StoreFolderWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>

#include "StoreFileAccess.h"

namespace marqel {

struct StoreFolderWatch::Shared {
  std::function<void()> changed;  // touched on the program's thread only
  bool stopped = false;           // likewise
  std::atomic<bool> posted{false};
};

namespace {

constexpr int kLookAgainMs = 1000;
constexpr std::uint32_t kFinishedWrites = IN_CLOSE_WRITE | IN_MOVED_TO;
constexpr std::uint32_t kFolderMoved = IN_DELETE_SELF | IN_MOVE_SELF;
// The kernel sends IN_IGNORED unasked, so it is tested for but left out of the mask given to
// inotify_add_watch.
constexpr std::uint32_t kFolderGone = kFolderMoved | IN_IGNORED;  // the last: the watch has ended

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder watched and the file's name in it; nothing while the folder cannot be watched.
struct Watched {
  int descriptor = -1;
  std::string name;
};

std::optional<Watched> WatchFolder(int inotify, const std::string& storePath) {
  const std::optional<std::string> file = StoreFileTarget(storePath);
  if (!file) return std::nullopt;
  const int descriptor = inotify_add_watch(inotify, FolderOf(*file).c_str(), kFinishedWrites | kFolderMoved | IN_ONLYDIR);
  if (descriptor < 0) return std::nullopt;
  return Watched{descriptor, NameOf(*file)};
}

// Reads the events that are there; whether one finished a write of the file, and whether the
// folder went away.
struct EventsRead {
  bool fileWritten = false;
  bool folderGone = false;
};

EventsRead ReadEvents(int inotify, const Watched& watched) {
  EventsRead read;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t length = ::read(inotify, buffer, sizeof buffer);
    if (length <= 0) return read;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Events of a watch given up earlier, such as the IN_IGNORED its removal queues, may still
      // arrive; counted here they would end the new watch.
      if (event->wd == watched.descriptor) {
        if (event->mask & kFolderGone) read.folderGone = true;
        if ((event->mask & kFinishedWrites) && event->len > 0 && watched.name == event->name) read.fileWritten = true;
      }
      // len includes the zero bytes that pad the name: "user.reg" takes 16, so the next event
      // starts 32 bytes on.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace

StoreFolderWatch::StoreFolderWatch(std::string storePath, Post post, std::function<void()> changed)
    : storePath_(std::move(storePath)), post_(std::move(post)), shared_(std::make_shared<Shared>()) {
  shared_->changed = std::move(changed);
  stopFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stopFd_ >= 0 && !storePath_.empty()) thread_ = std::thread([this] { Run(); });
}

StoreFolderWatch::~StoreFolderWatch() {
  // A plain bool, so the destructor must run on the program's thread; post_ must not wait for that
  // thread, or the join would never return.
  shared_->stopped = true;
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    (void)!::write(stopFd_, &one, sizeof one);
    thread_.join();
  }
  if (stopFd_ >= 0) ::close(stopFd_);
}

void StoreFolderWatch::Run() {
  const int inotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (inotify < 0) return;
  std::optional<Watched> watched;
  bool firstLook = true;
  for (;;) {
    bool changed = false;
    if (!watched) {
      watched = WatchFolder(inotify, storePath_);
      // A folder that came after the start may already hold the file.
      changed = watched.has_value() && !firstLook;
      firstLook = false;
    }
    pollfd fds[] = {{stopFd_, POLLIN, 0}, {inotify, POLLIN, 0}};
    // A change found by the look itself skips the wait; revents are then still zero, so it is
    // posted at once.
    if (!changed && poll(fds, 2, watched ? -1 : kLookAgainMs) < 0 && errno != EINTR) break;
    if (fds[0].revents & POLLIN) break;
    if (watched && (fds[1].revents & POLLIN)) {
      const EventsRead read = ReadEvents(inotify, *watched);
      changed = changed || read.fileWritten;
      if (read.folderGone) {
        // A moved folder would otherwise stay watched at its new place; the next round looks the
        // path up afresh.
        inotify_rm_watch(inotify, watched->descriptor);
        watched.reset();
      }
    }
    if (changed && !shared_->posted.exchange(true)) {
      post_([shared = shared_] {
        // Cleared before changed() runs, so that a write made meanwhile posts another call.
        shared->posted = false;
        if (!shared->stopped && shared->changed) shared->changed();
      });
    }
  }
  ::close(inotify);
}

}  // namespace marqel
