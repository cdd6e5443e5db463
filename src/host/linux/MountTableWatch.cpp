/*
 * Keeps one descriptor open for its whole life and polls it without waiting, since changes are
 * reported relative to that open file.
 */
#include "MountTableWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace marqel::linuxhost {

MountTableWatch::MountTableWatch(const std::filesystem::path& mountInfo)
    : file_(open(mountInfo.c_str(), O_RDONLY | O_CLOEXEC)) {}

MountTableWatch::~MountTableWatch() {
  if (file_ >= 0) close(file_);
}

bool MountTableWatch::Changed() {
  if (file_ < 0) return false;
  pollfd watched{file_, POLLPRI, 0};
  int ready = 0;
  do {
    ready = poll(&watched, 1, 0);
  } while (ready < 0 && errno == EINTR);
  // Poll can also report error conditions nobody asked for, so the priority bit is tested by
  // itself.
  return ready > 0 && (watched.revents & POLLPRI) != 0;
}

}  // namespace marqel::linuxhost
