// What a mount's file system type says about it: a network share, a kernel or runtime file
// system or read-only package image that no user calls a drive, or a pooled file system whose
// mounts name no block device.
#pragma once

#include <string_view>

namespace marqel::linuxhost {

// nfs, cifs, 9p, sshfs and the other network file systems, FUSE ones included.
bool IsNetworkFileSystem(std::string_view type);

// proc, sysfs, cgroup, tmpfs, overlay, squashfs and the like.
bool IsSystemFileSystem(std::string_view type);

// Local file systems that live on a pool of devices rather than on one (zfs).
bool IsPooledFileSystem(std::string_view type);

}  // namespace marqel::linuxhost
