#include "FreeSpaceHelper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "FileSystemSpace.h"

namespace marqel::linuxhost {
namespace {

// The helper's end of the socket, once everything else it inherited is closed.
constexpr int kHelperSocket = 3;
constexpr std::size_t kLongestMountPoint = PATH_MAX;

struct AnswerMessage {
  std::uint32_t Ticket = 0;
  std::uint32_t Answered = 0;
  std::uint64_t SectorsPerCluster = 0;
  std::uint64_t BytesPerSector = 0;
  std::uint64_t FreeClusters = 0;
  std::uint64_t TotalClusters = 0;
};

AnswerMessage MessageOf(std::uint32_t ticket, const std::optional<DiskFreeSpace>& space) {
  AnswerMessage message;
  message.Ticket = ticket;
  if (space) {
    message.Answered = 1;
    message.SectorsPerCluster = space->SectorsPerCluster;
    message.BytesPerSector = space->BytesPerSector;
    message.FreeClusters = space->FreeClusters;
    message.TotalClusters = space->TotalClusters;
  }
  return message;
}

SpaceAnswer AnswerOf(const AnswerMessage& message) {
  SpaceAnswer answer{message.Ticket, std::nullopt};
  if (message.Answered != 0) {
    answer.Space = DiskFreeSpace{message.SectorsPerCluster, message.BytesPerSector, message.FreeClusters,
                                 message.TotalClusters};
  }
  return answer;
}

// ---- The helper's side ----

// The helper keeps nothing of Marqel's but its socket: no window connection, no lock file, no
// terminal.
void BecomeHelper(int socket) {
  prctl(PR_SET_NAME, "marqel-space", 0, 0, 0);
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_UNBLOCK, &all, nullptr);
  // Marqel's handlers are not the helper's; a signal ignored when Marqel started (nohup) stays
  // ignored, as it does for Marqel.
  for (int number = 1; number < NSIG; ++number) {
    struct sigaction action {};
    if (sigaction(number, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) signal(number, SIG_DFL);
  }
  signal(SIGPIPE, SIG_IGN);
  // Out of the way first: with a standard stream closed, the socket may be one of them.
  const int moved = fcntl(socket, F_DUPFD, kHelperSocket + 1);
  const int nothing = open("/dev/null", O_RDWR);
  for (int stream = 0; stream <= 2; ++stream) dup2(nothing, stream);
  dup2(moved, kHelperSocket);
  if (close_range(kHelperSocket + 1, ~0U, 0) != 0) {
    for (int fd = kHelperSocket + 1; fd < sysconf(_SC_OPEN_MAX); ++fd) close(fd);
  }
}

// Runs each query on a thread of its own; a thread that is done waits for the next query, so
// threads are made only while every earlier one is busy (or stuck on a hung mount).
class Answerers {
 public:
  explicit Answerers(SpaceQuery query) : query_(std::move(query)) {}

  void Take(std::uint32_t ticket, std::string mountPoint) {
    std::unique_lock lock(mutex_);
    queue_.push_back({ticket, std::move(mountPoint)});
    if (queue_.size() <= idle_) {
      waiting_.notify_one();
      return;
    }
    try {
      std::thread([this] { Serve(); }).detach();
    } catch (const std::system_error&) {
      const AnswerMessage failed = MessageOf(queue_.back().Ticket, std::nullopt);  // no thread to spare
      queue_.pop_back();
      send(kHelperSocket, &failed, sizeof failed, MSG_NOSIGNAL);
    }
  }

 private:
  struct Work {
    std::uint32_t Ticket;
    std::string MountPoint;
  };

  [[noreturn]] void Serve() {
    for (;;) {
      Work work = Next();
      std::optional<DiskFreeSpace> space;
      try {
        space = query_(work.MountPoint);
      } catch (...) {
        space.reset();  // a query that throws has failed
      }
      const AnswerMessage message = MessageOf(work.Ticket, space);
      // One message each, whole or not at all; Marqel gone ends the helper.
      if (send(kHelperSocket, &message, sizeof message, MSG_NOSIGNAL) < 0 && errno == EPIPE) _exit(0);
    }
  }

  Work Next() {
    std::unique_lock lock(mutex_);
    ++idle_;
    waiting_.wait(lock, [this] { return !queue_.empty(); });
    --idle_;
    Work work = std::move(queue_.front());
    queue_.pop_front();
    return work;
  }

  SpaceQuery query_;
  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<Work> queue_;
  std::size_t idle_ = 0;
};

[[noreturn]] void RunHelper(const SpaceQuery& query) {
  auto* answerers = new Answerers(query);  // lives until the process ends, as its threads do
  char buffer[sizeof(std::uint32_t) + kLongestMountPoint];
  for (;;) {
    const ssize_t length = recv(kHelperSocket, buffer, sizeof buffer, 0);
    if (length < 0 && errno == EINTR) continue;
    if (length <= 0) _exit(0);  // Marqel's end is closed
    if (static_cast<std::size_t>(length) <= sizeof(std::uint32_t)) continue;
    std::uint32_t ticket = 0;
    std::memcpy(&ticket, buffer, sizeof ticket);
    answerers->Take(ticket, std::string(buffer + sizeof ticket, static_cast<std::size_t>(length) - sizeof ticket));
  }
}

// ---- Marqel's side ----

bool WaitForReadable(int socket, SpaceClock::time_point deadline) {
  for (;;) {
    const auto left = std::max(deadline - SpaceClock::now(), SpaceClock::duration::zero());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
    pollfd watched{socket, POLLIN, 0};
    const int ready = ppoll(&watched, 1, &timeout, nullptr);
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;  // readable, or closed: the read tells which
  }
}

}  // namespace

std::unique_ptr<FreeSpaceHelper> FreeSpaceHelper::Start() { return Start(FileSystemSpace); }

std::unique_ptr<FreeSpaceHelper> FreeSpaceHelper::Start(SpaceQuery query) {
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) return nullptr;
  const int ours = sockets[0];
  const int theirs = sockets[1];
  const pid_t middle = fork();
  if (middle == 0) {
    // The middle process makes the helper and ends at once, so the helper's parent is init.
    close(ours);
    const pid_t helper = fork();
    if (helper == 0) {
      BecomeHelper(theirs);
      RunHelper(query);
    }
    if (helper > 0) send(theirs, &helper, sizeof helper, MSG_NOSIGNAL);
    _exit(helper > 0 ? 0 : 1);
  }
  close(theirs);
  int status = 0;
  while (middle > 0 && waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  pid_t helper = -1;
  if (middle < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      recv(ours, &helper, sizeof helper, MSG_DONTWAIT) != static_cast<ssize_t>(sizeof helper)) {
    close(ours);
    return nullptr;
  }
  return std::unique_ptr<FreeSpaceHelper>(new FreeSpaceHelper(ours, helper));
}

FreeSpaceHelper::~FreeSpaceHelper() { close(socket_); }

bool FreeSpaceHelper::Send(std::uint32_t ticket, const std::string& mountPoint) {
  if (gone_ || mountPoint.empty() || mountPoint.size() > kLongestMountPoint) return false;
  std::string message(sizeof ticket, '\0');
  std::memcpy(message.data(), &ticket, sizeof ticket);
  message += mountPoint;
  ssize_t sent = 0;
  do {
    sent = send(socket_, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0 && errno != EAGAIN) gone_ = true;
  return sent == static_cast<ssize_t>(message.size());
}

std::optional<SpaceAnswer> FreeSpaceHelper::Receive(SpaceClock::time_point deadline) {
  while (!gone_) {
    AnswerMessage message;
    const ssize_t length = recv(socket_, &message, sizeof message, MSG_DONTWAIT);
    if (length == static_cast<ssize_t>(sizeof message)) return AnswerOf(message);
    if (length > 0) continue;  // not an answer: left aside
    if (length == 0 || (errno != EAGAIN && errno != EINTR)) {
      gone_ = true;  // the helper has ended
      break;
    }
    if (errno == EAGAIN && !WaitForReadable(socket_, deadline)) break;
  }
  return std::nullopt;
}

}  // namespace marqel::linuxhost
