/*
 * Holds an flock for as long as an InstanceLock lives, on a file whose folder comes from
 * InstanceLockFolder and whose name comes from DisplayKey. The open descriptor carries the lock,
 * so closing it in the destructor is the release; the file itself stays behind.
 */
#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "prefs/registry/StorePath.h"

namespace marqel {
namespace {

bool KeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '.' ||
         c == '_' || c == '-';
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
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

std::string InstanceLockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') return runtime;
  const std::string folder = Folder(UserStoreFilePath());
  if (folder.empty()) return {};
  // mkdir makes one level at a time, so the parent comes first. The results are ignored because an
  // existing folder fails too.
  mkdir(Folder(folder).c_str(), 0700);
  mkdir(folder.c_str(), 0700);
  return folder;
}

InstanceLock::InstanceLock(const std::string& folder, const std::string& displayKey) {
  if (folder.empty()) return;
  const std::string path = folder + "/marqel-" + displayKey + ".lock";
  // O_CLOEXEC keeps programs started by exec from inheriting the descriptor, and the lock with it.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ == -1) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // errno is read before close can change it; only EWOULDBLOCK means that another holder exists.
  heldElsewhere_ = errno == EWOULDBLOCK;
  close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  if (fd_ != -1) close(fd_);
}

}  // namespace marqel
