#!/usr/bin/python3
# One drive of the screenshots' desk: a FUSE file system that mounts with the source and type
# given and answers statfs with the sizes given, so that the pictures show the same figures
# on every machine. The root directory lists empty.
#
# Usage: desk_drive.py MOUNT_POINT SOURCE TYPE TOTAL_GB FREE_GB [LABEL]  (stays in the foreground)
#   TYPE is the part after "fuse.": "sshfs" makes a network share, any other a local disk.
#   LABEL, where given, is served as the root's .windows-label, where Wine reads a drive's label.
import errno
import stat
import sys

from fusepy import FUSE, FuseOSError, Operations

BLOCK = 4096


class DeskDrive(Operations):
    def __init__(self, total_gb, free_gb, label):
        self.total = int(total_gb * 1e9) // BLOCK
        self.free = int(free_gb * 1e9) // BLOCK
        self.label = label.encode("latin-1") if label else None

    def getattr(self, path, fh=None):
        if path == "/":
            return {"st_mode": stat.S_IFDIR | 0o755, "st_nlink": 2}
        if path == "/.windows-label" and self.label is not None:
            return {"st_mode": stat.S_IFREG | 0o444, "st_nlink": 1, "st_size": len(self.label)}
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        return [".", ".."] + ([".windows-label"] if self.label is not None else [])

    def read(self, path, size, offset, fh):
        if path != "/.windows-label" or self.label is None:
            raise FuseOSError(errno.ENOENT)
        return self.label[offset:offset + size]

    def statfs(self, path):
        return {"f_bsize": BLOCK, "f_frsize": BLOCK, "f_blocks": self.total, "f_bfree": self.free,
                "f_bavail": self.free, "f_files": 1000000, "f_ffree": 900000, "f_namemax": 255}


if __name__ == "__main__":
    mount_point, source, kind = sys.argv[1], sys.argv[2], sys.argv[3]
    # allow_other: on the headless sway the program runs as nobody.
    label = sys.argv[6] if len(sys.argv) > 6 else None
    FUSE(DeskDrive(float(sys.argv[4]), float(sys.argv[5]), label), mount_point, foreground=True,
         nothreads=True, allow_other=True, fsname=source, subtype=kind)
