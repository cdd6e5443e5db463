/*
 * Recognises an earlier instance by the named mutex already existing; the mutex is never acquired,
 * only kept open.
 */
#include "InstanceMutex.h"

namespace marqel {

InstanceMutex::InstanceMutex(const wchar_t* name) {
  handle_ = CreateMutexW(nullptr, FALSE, name);
  heldElsewhere_ = handle_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

InstanceMutex::~InstanceMutex() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

}  // namespace marqel
