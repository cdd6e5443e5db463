#include "StoreFileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <thread>

namespace marqel {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Closes a descriptor without disturbing errno.
void CloseQuietly(StoreFileSystem& files, int fd) {
  const int saved = errno;
  files.Close(fd);
  errno = saved;
}

bool WriteAll(StoreFileSystem& files, int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = files.Write(fd, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool SyncFolder(StoreFileSystem& files, const std::string& folder) {
  const int fd = files.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool synced = files.Fsync(fd) == 0;
  CloseQuietly(files, fd);
  return synced;
}

bool IsFolder(StoreFileSystem& files, const std::string& path) {
  struct stat info {};
  return files.Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether the open descriptor is still the file at `path`: a lock holder removes the lock file
// before it unlocks, so a waiter can find itself holding a file that is gone.
bool IsFileAt(StoreFileSystem& files, int fd, const std::string& path) {
  struct stat open {};
  struct stat named {};
  if (files.Fstat(fd, &open) != 0 || files.Stat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The lock and the temporary file are opened without waiting: a FIFO someone left in their
// place would hold the open until a reader came. Whatever the name holds that is not a regular
// file (a FIFO, a device, a folder) is refused, with errno EINVAL, and left as it is.
constexpr int kOwnFileFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

int KeepIfRegular(StoreFileSystem& files, int fd) {
  if (fd < 0) return fd;
  struct stat info {};
  if (files.Fstat(fd, &info) != 0) {
    CloseQuietly(files, fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    files.Close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Opens the lock file, creating it where missing; `created` tells whether this call made it.
// A file removed between the two opens is made afresh.
int OpenLockFile(StoreFileSystem& files, const std::string& lockPath, bool& created) {
  constexpr int kFlags = O_RDWR | kOwnFileFlags;
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int fd = files.Open(lockPath.c_str(), kFlags | O_CREAT | O_EXCL, kFileMode);
    created = fd >= 0;
    if (fd >= 0 || errno != EEXIST) return fd;
    fd = files.Open(lockPath.c_str(), kFlags, 0);
    if (fd >= 0 || errno != ENOENT) return KeepIfRegular(files, fd);
  }
  return -1;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::optional<std::string> StoreFileTarget(const std::string& path, StoreFileSystem& files) {
  std::string file = path;
  for (int followed = 0;; ++followed) {
    struct stat info {};
    // A missing file ends the chain, and so does one that cannot be looked at: reaching it fails later.
    if (files.Lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    if (followed == kMaxStoreLinks) break;
    std::string text(PATH_MAX, '\0');
    const ssize_t length = files.Readlink(file.c_str(), text.data(), text.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) >= text.size()) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(length));
    file = text.starts_with('/') ? text : FolderOf(file) + "/" + text;
  }
  errno = ELOOP;
  return std::nullopt;
}

bool IsReadOnlyFile(const std::string& path, StoreFileSystem& files) {
  struct stat info {};
  if (files.Stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & S_IWUSR) == 0) return true;
  return files.Access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

StoreText ReadStoreText(const std::string& path, std::size_t maxBytes, StoreFileSystem& files) {
  const int fd = files.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {missing ? StoreText::State::Missing : StoreText::State::Unreadable, {}};
  }
  struct stat info {};
  if (files.Fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    CloseQuietly(files, fd);
    return {StoreText::State::Unreadable, {}};
  }
  StoreText result{StoreText::State::Read, {}};
  char buffer[16384];
  while (true) {
    const ssize_t got = files.Read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result = {StoreText::State::Unreadable, {}};
      break;
    }
    if (got == 0) break;
    result.text.append(buffer, static_cast<std::size_t>(got));
    if (result.text.size() > maxBytes) {
      result = {StoreText::State::TooLarge, {}};
      break;
    }
  }
  CloseQuietly(files, fd);
  return result;
}

bool MakeFolders(const std::string& folder, StoreFileSystem& files) {
  if (IsFolder(files, folder)) return true;
  const std::string parent = FolderOf(folder);
  if (parent != folder && !MakeFolders(parent, files)) return false;
  if (files.Mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
  if (!IsFolder(files, folder)) {
    errno = ENOTDIR;
    return false;
  }
  // The new folder's name lives in its parent, which is synced to keep it.
  SyncFolder(files, parent);
  return true;
}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    Release();
    files_ = other.files_;
    fd_ = other.fd_;
    lockPath_ = std::move(other.lockPath_);
    other.fd_ = -1;
  }
  return *this;
}

// The file goes first, while the lock is still held, so that no other writer can hold it then.
void StoreLock::Release() {
  if (fd_ < 0) return;
  const int saved = errno;
  files_->Unlink(lockPath_.c_str());
  files_->Close(fd_);
  fd_ = -1;
  errno = saved;
}

StoreLock StoreLock::Acquire(const std::string& path, std::chrono::milliseconds timeout, StoreFileSystem& files) {
  const std::string lockPath = path + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    bool created = false;
    const int fd = OpenLockFile(files, lockPath, created);
    if (fd < 0) return {};
    if (files.Flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (IsFileAt(files, fd, lockPath)) return StoreLock(files, fd, lockPath);
      errno = EWOULDBLOCK;  // its holder removed it meanwhile: the next round locks the new one
    }
    const int error = errno;
    const bool heldByAnother = error == EWOULDBLOCK || error == EINTR;
    // A file that cannot be locked at all is nobody's lock: the one made here goes again.
    if (created && !heldByAnother) files.Unlink(lockPath.c_str());
    CloseQuietly(files, fd);
    if (!heldByAnother || std::chrono::steady_clock::now() >= deadline) {
      errno = error;
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool ReplaceFileAtomically(const std::string& path, const std::string& text, StoreFileSystem& files) {
  const std::string temp = path + ".tmp";
  // Truncated only once it is known to be a regular file: O_TRUNC on a device would act on it.
  const int fd = KeepIfRegular(files, files.Open(temp.c_str(), O_WRONLY | O_CREAT | kOwnFileFlags, kFileMode));
  if (fd < 0) return false;
  if (files.Ftruncate(fd, 0) != 0) {
    CloseQuietly(files, fd);
    return false;
  }
  const bool written = files.Fchmod(fd, kFileMode) == 0 && WriteAll(files, fd, text) && files.Fsync(fd) == 0;
  if (!written) {
    CloseQuietly(files, fd);
  } else if (files.Close(fd) == 0 && files.Rename(temp.c_str(), path.c_str()) == 0) {
    // Done: a failed sync of the folder can only let a power cut bring back the old file, whole.
    SyncFolder(files, FolderOf(path));
    return true;
  }
  const int saved = errno;
  files.Unlink(temp.c_str());
  errno = saved;
  return false;
}

}  // namespace marqel
