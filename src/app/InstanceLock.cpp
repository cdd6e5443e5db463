#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "prefs/registry/StorePath.h"

namespace marqel {
namespace {

// No link is followed, and a FIFO or a device at the lock's name neither blocks nor is used.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

bool KeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '.' ||
         c == '_' || c == '-';
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string LockPath(const std::string& folder, const std::string& displayKey) {
  return folder + "/marqel-" + displayKey + ".lock";
}

// The descriptor when it is a regular file, else -1 (and the descriptor closed).
int KeepIfRegular(int fd) {
  struct stat info {};
  if (fd != -1 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(fd);
    return -1;
  }
  return fd;
}

// An existing lock file, opened to look at, never made.
int OpenExisting(const std::string& path) { return KeepIfRegular(open(path.c_str(), O_RDONLY | kOpenFlags)); }

// Whether another process holds the lock on `fd`: a shared lock cannot be had beside it.
bool Held(int fd) {
  if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
    flock(fd, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

void WriteProcessId(int fd) {
  const std::string text = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0) [[maybe_unused]] ssize_t written = pwrite(fd, text.data(), text.size(), 0);
}

std::optional<pid_t> ReadProcessId(int fd) {
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return std::nullopt;
  char* end = nullptr;
  const long id = std::strtol(text, &end, 10);
  if (end == text || *end != '\n' || id <= 0) return std::nullopt;
  return static_cast<pid_t>(id);
}

}  // namespace

std::string DisplayKey(const std::string& display) {
  std::string key = display;
  const std::size_t colon = key.rfind(':');
  if (colon != std::string::npos) {
    // The search starts at the last colon so that dots in a host name survive: "host.lan:0.1"
    // becomes "host.lan:0".
    const std::size_t screen = key.find('.', colon);
    if (screen != std::string::npos) key.erase(screen);
    if (key.compare(0, colon, "unix") == 0) key.erase(0, colon);
  }
  for (char& c : key) {
    if (!KeyCharacter(c)) c = '_';
  }
  return key;
}

std::string WaylandDisplayName() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  return std::string("wayland-") + (name != nullptr && *name != '\0' ? name : "0");
}

std::vector<std::string> InstanceLockFolders() {
  std::vector<std::string> folders;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') folders.emplace_back(runtime);
  const std::string folder = Folder(UserStoreFilePath());
  if (!folder.empty()) folders.push_back(folder);
  return folders;
}

InstanceLock::InstanceLock(const std::vector<std::string>& folders, const std::string& displayKey) {
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    if (fd_ == -1 && &folder == &folders.back()) {
      mkdir(Folder(folder).c_str(), 0700);
      mkdir(folder.c_str(), 0700);
    }
    const std::string path = LockPath(folder, displayKey);
    if (fd_ != -1) {
      // A Marqel that started while this folder could not hold the lock, or before it could.
      const int other = OpenExisting(path);
      if (other == -1) continue;
      heldElsewhere_ = Held(other);
      close(other);
      if (heldElsewhere_) break;
      continue;
    }
    const int fd = KeepIfRegular(open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0600));
    if (fd == -1) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      continue;
    }
    heldElsewhere_ = errno == EWOULDBLOCK;
    close(fd);
    if (heldElsewhere_) break;
  }
  if (heldElsewhere_ && fd_ != -1) {
    close(fd_);
    fd_ = -1;
  }
  if (fd_ != -1) WriteProcessId(fd_);
}

InstanceLock::~InstanceLock() {
  if (fd_ != -1) close(fd_);
}

std::optional<pid_t> InstanceLockHolder(const std::vector<std::string>& folders, const std::string& displayKey) {
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const int fd = OpenExisting(LockPath(folder, displayKey));
    if (fd == -1) continue;
    std::optional<pid_t> holder;
    // A holder that has just taken the lock writes its id a moment later.
    for (int attempt = 0; attempt < 50 && Held(fd); ++attempt) {
      holder = ReadProcessId(fd);
      if (holder) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(fd);
    if (holder) return holder;
  }
  return std::nullopt;
}

}  // namespace marqel
