// One Marqel per user and display: a second one would stack a second strip on the first and
// add its Tivrel pushes to the first one's. The lock is an flock on a file named after the
// display in the user's runtime folder; the kernel lets go of it when the process ends, however
// it ends, so a Marqel that crashed never blocks the next one. The holder writes its process id
// into the file, so that `marqel --show` can find it.
//
// Where the runtime folder cannot hold the lock (missing, read-only, or its lock's name taken by
// a symbolic link, a folder or anything else that is not a regular file), the settings folder
// holds it, as when XDG_RUNTIME_DIR is unset. A link at the lock's name is never followed.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace marqel {

// The part of a DISPLAY value that names the server, so that ":0", ":0.0" and "unix:0" share a
// lock; anything but letters, digits and ":._-" becomes "_", so the key is a file name.
std::string DisplayKey(const std::string& display);

// The name the Wayland program's lock is keyed by: "wayland-" and WAYLAND_DISPLAY ("wayland-0"
// where it is unset).
std::string WaylandDisplayName();

// Where the lock may be, in order: $XDG_RUNTIME_DIR when it is set, then the settings folder.
std::vector<std::string> InstanceLockFolders();

class InstanceLock {
 public:
  // Tries to take the lock of `displayKey` in the first of `folders` that can hold it, without
  // waiting; a lock held in any of them is another Marqel's. The last folder (the settings
  // folder) is made, mode 0700 with its parent, when it is missing and the others could not
  // hold the lock; nothing is made while the runtime folder holds it.
  InstanceLock(const std::vector<std::string>& folders, const std::string& displayKey);
  InstanceLock(const std::string& folder, const std::string& displayKey)
      : InstanceLock(std::vector<std::string>{folder}, displayKey) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Another process holds the lock. A lock that cannot be made in any folder blocks nobody:
  // the program then runs as if it were the first.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

// The process that holds the lock of `displayKey` in one of `folders`; nothing when none does.
std::optional<pid_t> InstanceLockHolder(const std::vector<std::string>& folders, const std::string& displayKey);

}  // namespace marqel
