// One Marqel per user session on Windows: a second one would stack a second strip on the first
// and add its Tivrel pushes to the first one's. The first start holds a mutex named in the
// session's own namespace ("Local\"); the system closes it when the process ends, however it
// ends, so a Marqel that crashed never blocks the next one.
#pragma once

#include <windows.h>

namespace marqel {

constexpr const wchar_t* kInstanceMutexName = L"Local\\Marqel.Instance";

class InstanceMutex {
 public:
  explicit InstanceMutex(const wchar_t* name = kInstanceMutexName);
  ~InstanceMutex();
  InstanceMutex(const InstanceMutex&) = delete;
  InstanceMutex& operator=(const InstanceMutex&) = delete;

  // Another process made the mutex first. One that cannot be made at all blocks nobody: the
  // program then runs as if it were the first.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  HANDLE handle_ = nullptr;
  bool heldElsewhere_ = false;
};

}  // namespace marqel
