#!/usr/bin/python3
# A network share whose server is gone: a FUSE file system that mounts like sshfs (type
# fuse.sshfs, source "user@host:/name") and whose statfs never answers, so that every
# free-space query on it blocks in the kernel. The root directory still lists (empty), as a
# share's cached directory would.
#
# Usage: hung_share.py MOUNT_POINT NAME LOG [answers]  (stays in the foreground until killed)
# Each statfs that reaches the share appends NAME as a line to LOG before it blocks; with
# "answers", a share whose server is there: statfs answers at once.
import errno
import stat
import sys
import threading

from fusepy import FUSE, FuseOSError, Operations


class HungShare(Operations):
    def __init__(self, name, log, answers):
        self.name, self.log, self.answers = name, log, answers

    def getattr(self, path, fh=None):
        if path != "/":
            raise FuseOSError(errno.ENOENT)
        return {"st_mode": stat.S_IFDIR | 0o755, "st_nlink": 2}

    def readdir(self, path, fh):
        return [".", ".."]

    def statfs(self, path):
        with open(self.log, "a") as log:
            log.write(self.name + "\n")
        if self.answers:
            return {"f_bsize": 4096, "f_frsize": 4096, "f_blocks": 262144, "f_bfree": 131072,
                    "f_bavail": 131072, "f_files": 1000, "f_ffree": 500, "f_namemax": 255}
        threading.Event().wait()  # the server never answers


if __name__ == "__main__":
    mount_point, name, log = sys.argv[1], sys.argv[2], sys.argv[3]
    answers = len(sys.argv) > 4 and sys.argv[4] == "answers"
    FUSE(HungShare(name, log, answers), mount_point, foreground=True, nothreads=False,
         fsname=f"alice@gone.example:/{name}", subtype="sshfs")
