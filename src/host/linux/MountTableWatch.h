// Whether the mount table has changed. The kernel marks an open /proc/self/mountinfo readable
// with priority (POLLPRI) once after each mount or unmount in the namespace, so a poll that does
// not wait tells it at the cost of one system call, without reading the table.
#pragma once

#include <filesystem>

namespace marqel::linuxhost {

class MountTableWatch {
 public:
  explicit MountTableWatch(const std::filesystem::path& mountInfo);
  ~MountTableWatch();
  MountTableWatch(const MountTableWatch&) = delete;
  MountTableWatch& operator=(const MountTableWatch&) = delete;

  // Whether the table changed since the last call (or since the watch began). A file that
  // cannot be opened or that the kernel does not mark (a fixture) never reports a change.
  bool Changed();

 private:
  int file_;
};

}  // namespace marqel::linuxhost
