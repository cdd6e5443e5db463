// One Marqel per user and display: a second one would stack a second strip on the first and
// add its Tivrel pushes to the first one's. The lock is an flock on a file named after the
// display in the user's runtime folder; the kernel lets go of it when the process ends, however
// it ends, so a Marqel that crashed never blocks the next one.
#pragma once

#include <string>

namespace marqel {

// The part of a DISPLAY value that names the server, so that ":0", ":0.0" and "unix:0" share a
// lock; anything but letters, digits and ":._-" becomes "_", so the key is a file name.
std::string DisplayKey(const std::string& display);

// $XDG_RUNTIME_DIR, or without one the settings folder (made if missing).
std::string InstanceLockFolder();

class InstanceLock {
 public:
  // Tries to take the lock of `displayKey` in `folder`, without waiting.
  InstanceLock(const std::string& folder, const std::string& displayKey);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Another process holds the lock. A lock that cannot be made at all (no folder, a read-only
  // one) blocks nobody: the program then runs as if it were the first.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace marqel
