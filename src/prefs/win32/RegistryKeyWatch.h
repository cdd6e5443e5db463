// Tells the Windows program when its preferences key may have been changed by someone else: an
// edit in the registry editor, a .reg file imported, another copy's save. A thread of its own
// waits on RegNotifyChangeKeyValue for the key HKEY_CURRENT_USER\Software\Marqel and its values;
// while the key does not exist it waits for keys to appear under Software, and then watches the
// new one. Nothing is created: the watch only opens.
//
// `changed` runs on the watch's thread, once a change, and must only hand the news on (post a
// message to the program's thread).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

namespace marqel {

class RegistryKeyWatch {
 public:
  RegistryKeyWatch(std::string baseKey, std::string section, std::function<void()> changed);
  // Stops the thread; a change it was about to tell is then dropped.
  ~RegistryKeyWatch();

  RegistryKeyWatch(const RegistryKeyWatch&) = delete;
  RegistryKeyWatch& operator=(const RegistryKeyWatch&) = delete;

 private:
  void Run();
  // Tells each change of the key at `path` until the key goes or the watch stops; true when the
  // watch stopped.
  bool WatchKey(const std::string& path, DWORD filter);
  static bool Exists(const std::string& path);

  std::string baseKey_;
  std::string section_;
  std::function<void()> changed_;
  HANDLE stop_;
  std::thread thread_;
};

}  // namespace marqel
