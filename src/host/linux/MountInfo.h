// The mount table as the kernel gives it in /proc/self/mountinfo, one mount per line:
//   36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 - ext3 /dev/root rw,errors=continue
//   id parent device root mount-point options [optional fields...] - type source super-options
// Fields are separated by single spaces; a space, tab, line end or backslash inside a field is
// written as a three-digit octal escape (\040, \011, \012, \134).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DeviceNumber.h"

namespace marqel::linuxhost {

struct MountEntry {
  std::uint64_t Id = 0;        // unique while the mount exists; a new mount gets a new one
  DeviceNumber Device;         // 0:N for file systems without a block device
  std::string Root;            // the directory of the file system seen here; "/" for all of it
  std::string MountPoint;
  std::string FileSystemType;  // with its FUSE subtype: "fuse.sshfs"
  std::string Source;          // the device or share, as the mount named it
};

// The mounts in table order, escapes decoded. A line that cannot be read is left out and the
// lines after it are still read.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// "\040" becomes a space, and so on for every backslash and three octal digits.
std::string DecodeOctalEscapes(std::string_view text);

}  // namespace marqel::linuxhost
