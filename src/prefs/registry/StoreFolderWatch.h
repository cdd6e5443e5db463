// Tells the program when the store file may have been changed by someone else: a hand edit, or
// another copy's save. It watches the file's folder (inotify) from a thread of its own, for the
// two ways a writer finishes: the file closed after writing (an editor that writes in place) and
// another file renamed over it (an editor that writes beside it; the store's own saves). A write
// still in progress tells nothing, so a file is read once it is complete.
//
// Each change is handed to `post`, which must run it on the program's thread; changes that come
// before a posted one has run are told once. The folder is the one the file's links end at
// (StoreFileTarget); a folder that does not exist yet is looked for again every second.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace marqel {

class StoreFolderWatch {
 public:
  using Post = std::function<void(std::function<void()>)>;

  StoreFolderWatch(std::string storePath, Post post, std::function<void()> changed);
  // Stops the thread; a change posted before and not yet run is then dropped.
  ~StoreFolderWatch();

  StoreFolderWatch(const StoreFolderWatch&) = delete;
  StoreFolderWatch& operator=(const StoreFolderWatch&) = delete;

 private:
  struct Shared;  // what the thread and the posted calls share with the owner
  void Run();

  std::string storePath_;
  Post post_;
  std::shared_ptr<Shared> shared_;
  int stopFd_ = -1;
  std::thread thread_;
};

}  // namespace marqel
