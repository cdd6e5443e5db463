#include "RegistryKeyWatch.h"

#include <utility>

namespace marqel {

RegistryKeyWatch::RegistryKeyWatch(std::string baseKey, std::string section, std::function<void()> changed)
    : baseKey_(std::move(baseKey)),
      section_(std::move(section)),
      changed_(std::move(changed)),
      stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  if (stop_ != nullptr) thread_ = std::thread([this] { Run(); });
}

RegistryKeyWatch::~RegistryKeyWatch() {
  if (thread_.joinable()) {
    SetEvent(stop_);
    thread_.join();
  }
  if (stop_ != nullptr) CloseHandle(stop_);
}

bool RegistryKeyWatch::WatchKey(const std::string& path, DWORD filter) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_NOTIFY, &key) != ERROR_SUCCESS) return false;
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  const auto arm = [&] { return RegNotifyChangeKeyValue(key, FALSE, filter, event, TRUE) == ERROR_SUCCESS; };
  bool stopped = false;
  if (event != nullptr && arm()) {
    const HANDLE waits[2] = {stop_, event};
    for (;;) {
      if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
        stopped = true;
        break;
      }
      // Armed again before the news is told: a change made while the program reads is told too.
      const bool armed = arm();
      changed_();
      if (!armed) break;  // the key went
    }
  }
  if (event != nullptr) CloseHandle(event);
  RegCloseKey(key);
  return stopped;
}

bool RegistryKeyWatch::Exists(const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// While the preferences key exists it is watched; while it does not, the base key is, for the
// key to be made (itself a change); a missing base key is looked for again each second.
void RegistryKeyWatch::Run() {
  const std::string preferences = baseKey_ + "\\" + section_;
  while (WaitForSingleObject(stop_, 0) == WAIT_TIMEOUT) {
    if (Exists(preferences)) {
      if (WatchKey(preferences, REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_NAME)) return;
      continue;
    }
    HKEY base = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, baseKey_.c_str(), 0, KEY_NOTIFY, &base) != ERROR_SUCCESS) {
      if (WaitForSingleObject(stop_, 1000) != WAIT_TIMEOUT) return;
      continue;
    }
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    bool stopped = false;
    if (event != nullptr && RegNotifyChangeKeyValue(base, FALSE, REG_NOTIFY_CHANGE_NAME, event, TRUE) == ERROR_SUCCESS) {
      // The key may have been made between the look and the arming.
      if (!Exists(preferences)) {
        const HANDLE waits[2] = {stop_, event};
        stopped = WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1;
      }
      if (!stopped && Exists(preferences)) changed_();
    } else {
      stopped = WaitForSingleObject(stop_, 1000) != WAIT_TIMEOUT;
    }
    if (event != nullptr) CloseHandle(event);
    RegCloseKey(base);
    if (stopped) return;
  }
}

}  // namespace marqel
