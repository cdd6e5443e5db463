// The store file on disk (POSIX), and how a write replaces it.
//
// Where "dir/user.reg" is a symbolic link (dotfile managers make them), the file it stands for
// is the one its chain of links ends at (StoreFileTarget), and that file is read and written in
// its own folder: "dir/user.reg" below means that file. The links themselves are never touched,
// and a link whose target is missing gets its target made.
//
// A write of "dir/user.reg" goes like this:
//   1. The folder is created where missing, mode 0700. A file the user made read-only
//      (IsReadOnlyFile) is left alone: the write fails here, before anything is made.
//   2. The lock: "dir/user.reg.lock" (mode 0600) is created where missing and locked with
//      flock(). The system drops the lock when its holder dies, so a crash never leaves a lock
//      that blocks: the file it leaves is locked afresh by the next writer. A lock that stays
//      taken is waited for a bounded time, then the write fails. The holder removes the file
//      before it lets the lock go; a writer that was waiting on the removed file sees that it
//      is no longer the one at "dir/user.reg.lock" and locks the new one instead.
//   3. Under the lock the file is read again, so that what another copy of the program wrote
//      is kept, and the new text is made from it.
//   4. The new text goes to "dir/user.reg.tmp" (mode 0600), which is fsync'ed, renamed over
//      "dir/user.reg", and then the folder is fsync'ed so that the rename itself is durable.
//      Once the rename is done the new text is the file, for this and every other reader, so
//      the write has happened even when the folder's fsync fails afterwards.
// A crash at any moment leaves either the old file or the new one, never a torn one; a temp
// file left behind by a crash is overwritten by the next write. Each write replaces the file
// once: a caller that writes several values one after another (the save) may leave, at a crash,
// a file in which the first of them are new and the rest old, each of them whole. A failure before the rename
// removes the temp file and leaves the old file as it was; every failure returns false with
// errno as the failing call left it.
//
// Reading opens nothing but the file, never blocks on a FIFO or a device, and reads at most a
// bounded number of bytes.
//
// Every call goes through a StoreFileSystem (StoreFileSystem.h), the system's own unless a test
// gives another.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "StoreFileSystem.h"

namespace marqel {

struct StoreText {
  enum class State { Missing, Read, Unreadable, TooLarge };
  State state = State::Missing;
  std::string text;
};

// The file that `path` stands for: `path` itself, or, when it is a symbolic link, the file at
// the end of its chain of links, which need not exist. A link's relative text is taken from the
// folder the link lies in, as the system takes it. Nothing, with errno ELOOP, when the chain has
// more links than the system follows (kMaxStoreLinks): a loop.
inline constexpr int kMaxStoreLinks = 40;
std::optional<std::string> StoreFileTarget(const std::string& path, StoreFileSystem& files = SystemFileSystem());

// Whether `path` is a regular file the user has made read-only: one without its owner's write
// permission (chmod a-w: 0400, 0444), or one this process may not write. The mode is checked
// itself, not only the system's answer, since root may write any file.
bool IsReadOnlyFile(const std::string& path, StoreFileSystem& files = SystemFileSystem());

// The whole file if it is a regular file of at most `maxBytes`.
StoreText ReadStoreText(const std::string& path, std::size_t maxBytes, StoreFileSystem& files = SystemFileSystem());

// Creates `folder` and its missing parents with mode 0700; true when it is a folder afterwards.
bool MakeFolders(const std::string& folder, StoreFileSystem& files = SystemFileSystem());

// An exclusive lock on "<path>.lock", held until destroyed; destroying it removes the file.
class StoreLock {
 public:
  StoreLock() = default;
  StoreLock(StoreLock&& other) noexcept { *this = std::move(other); }
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() { Release(); }

  // Waits at most `timeout` for the lock.
  static StoreLock Acquire(const std::string& path, std::chrono::milliseconds timeout,
                           StoreFileSystem& files = SystemFileSystem());
  bool Held() const { return fd_ >= 0; }

 private:
  StoreLock(StoreFileSystem& files, int fd, std::string lockPath)
      : files_(&files), fd_(fd), lockPath_(std::move(lockPath)) {}
  void Release();

  StoreFileSystem* files_ = nullptr;
  int fd_ = -1;
  std::string lockPath_;
};

// Step 4 of the protocol above; the caller holds the lock.
bool ReplaceFileAtomically(const std::string& path, const std::string& text,
                           StoreFileSystem& files = SystemFileSystem());

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace marqel
