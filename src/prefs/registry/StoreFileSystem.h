// The system calls through which the store file is read and written. The program uses the
// system's own (SystemFileSystem); a test derives from the class and overrides one call to make
// it fail as a full disk, a read-only folder or a refused rename would, and checks what the store
// does then. Each call behaves as the POSIX call of the same name: -1 with errno on failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace marqel {

class StoreFileSystem {
 public:
  virtual ~StoreFileSystem() = default;

  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Fstat(int fd, struct stat* info);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Ftruncate(int fd, off_t length);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Flock(int fd, int operation);
  virtual int Stat(const char* path, struct stat* info);
  virtual int Lstat(const char* path, struct stat* info);
  virtual ssize_t Readlink(const char* path, char* buffer, std::size_t size);
  // access() as the effective user (faccessat with AT_EACCESS).
  virtual int Access(const char* path, int mode);
  virtual int Mkdir(const char* path, mode_t mode);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

// The system's own calls, unchanged.
StoreFileSystem& SystemFileSystem();

}  // namespace marqel
