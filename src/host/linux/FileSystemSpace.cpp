#include "FileSystemSpace.h"

#include <sys/statvfs.h>

#include <cerrno>

namespace marqel::linuxhost {

std::optional<DiskFreeSpace> FileSystemSpace(const std::string& mountPoint) {
  struct statvfs figures {};
  int result = 0;
  do {
    result = statvfs(mountPoint.c_str(), &figures);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return std::nullopt;
  // Old file systems leave the fragment size 0; df then counts in blocks.
  const unsigned long unit = figures.f_frsize != 0 ? figures.f_frsize : figures.f_bsize;
  return DiskFreeSpace{1, unit, figures.f_bavail, figures.f_blocks};
}

}  // namespace marqel::linuxhost
