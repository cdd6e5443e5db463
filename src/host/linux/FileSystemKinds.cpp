/*
 * Sorts file system types by looking them up in three fixed lists. Names are compared whole and
 * case-sensitively, and a type in no list, such as ext4, gets false from all three functions.
 */
#include "FileSystemKinds.h"

#include <algorithm>
#include <iterator>

namespace marqel::linuxhost {
namespace {

// FUSE types are listed as the mount table writes them, with "fuse." before the subtype; a bare
// "sshfs" would not match.
constexpr std::string_view kNetworkTypes[] = {
    "nfs",          "nfs4",           "cifs",          "smb3",          "smbfs",        "9p",
    "afs",          "ceph",           "glusterfs",     "lustre",        "ncpfs",        "coda",
    "davfs",        "virtiofs",       "vboxsf",        "vmhgfs",        "fuse.sshfs",   "fuse.curlftpfs",
    "fuse.s3fs",    "fuse.rclone",    "fuse.gcsfuse",  "fuse.glusterfs", "fuse.ceph-fuse", "fuse.davfs2",
    "fuse.vmhgfs-fuse", "fuse.smbnetfs", "fuse.httpfs2", "fuse.goofys",  "fuse.juicefs", "fuse.mfs",
    "fuse.blobfuse", "fuse.blobfuse2", "fuse.afpfs",   "fuse.gitfs",    "fuse.ftpfs",   "fuse.webdavfs",
    "fuse.cvmfs2",
};

// The "nfsd" here is the kernel server's control file system; whole-name comparison keeps it apart
// from "nfs" above.
constexpr std::string_view kSystemTypes[] = {
    "proc",       "sysfs",          "devtmpfs",     "devpts",       "tmpfs",      "ramfs",
    "rootfs",     "cgroup",         "cgroup2",      "mqueue",       "hugetlbfs",  "debugfs",
    "tracefs",    "securityfs",     "pstore",       "bpf",          "configfs",   "fusectl",
    "binfmt_misc", "autofs",        "efivarfs",     "rpc_pipefs",   "nfsd",       "nsfs",
    "selinuxfs",  "overlay",        "aufs",         "squashfs",     "erofs",      "cramfs",
    "fuse.snapfuse", "fuse.squashfuse", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.xdg-document-portal",
};

// A zfs mount's source is a dataset such as "tank/home", not a path under /dev, so the type itself
// has to mark it as a drive.
constexpr std::string_view kPooledTypes[] = {"zfs"};

// N is deduced from the array, so a list can grow without a count to update.
template <std::size_t N>
bool Contains(const std::string_view (&types)[N], std::string_view type) {
  return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

bool IsNetworkFileSystem(std::string_view type) { return Contains(kNetworkTypes, type); }

bool IsSystemFileSystem(std::string_view type) { return Contains(kSystemTypes, type); }

bool IsPooledFileSystem(std::string_view type) { return Contains(kPooledTypes, type); }

}  // namespace marqel::linuxhost
