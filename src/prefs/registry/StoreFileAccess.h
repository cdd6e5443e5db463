// The store file on disk (POSIX), and how a write replaces it.
//
// A write of "dir/user.reg" goes like this:
//   1. The folder is created where missing, mode 0700.
//   2. The lock: "dir/user.reg.lock" (mode 0600, left in place) is locked with flock(). The
//      system drops the lock when its holder dies, so a crash never leaves a stale lock; a
//      lock that stays taken is waited for a bounded time, then the write fails.
//   3. Under the lock the file is read again, so that what another copy of the program wrote
//      is kept, and the new text is made from it.
//   4. The new text goes to "dir/user.reg.tmp" (mode 0600), which is fsync'ed, renamed over
//      "dir/user.reg", and then the folder is fsync'ed so that the rename itself is durable.
// A crash at any moment leaves either the old file or the new one, never a torn one; a temp
// file left behind by a crash is overwritten by the next write. Every failure returns false
// with errno as the failing call left it.
//
// Reading opens nothing but the file, never blocks on a FIFO or a device, and reads at most a
// bounded number of bytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace marqel {

struct StoreText {
  enum class State { Missing, Read, Unreadable, TooLarge };
  State state = State::Missing;
  std::string text;
};

// The whole file if it is a regular file of at most `maxBytes`.
StoreText ReadStoreText(const std::string& path, std::size_t maxBytes);

// Creates `folder` and its missing parents with mode 0700; true when it is a folder afterwards.
bool MakeFolders(const std::string& folder);

// An exclusive lock on "<path>.lock", held until destroyed.
class StoreLock {
 public:
  StoreLock() = default;
  StoreLock(StoreLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  // Waits at most `timeout` for the lock.
  static StoreLock Acquire(const std::string& path, std::chrono::milliseconds timeout);
  bool Held() const { return fd_ >= 0; }

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Step 4 of the protocol above; the caller holds the lock.
bool ReplaceFileAtomically(const std::string& path, const std::string& text);

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace marqel
