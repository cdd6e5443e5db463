/*
 * Hands each call straight to the system with arguments, result and errno unchanged, so carrying
 * on after a short write or EINTR is left to the caller.
 */
#include "StoreFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace marqel {

int StoreFileSystem::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t StoreFileSystem::Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t StoreFileSystem::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int StoreFileSystem::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int StoreFileSystem::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int StoreFileSystem::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int StoreFileSystem::Fsync(int fd) { return ::fsync(fd); }
int StoreFileSystem::Close(int fd) { return ::close(fd); }
int StoreFileSystem::Flock(int fd, int operation) { return ::flock(fd, operation); }
int StoreFileSystem::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int StoreFileSystem::Lstat(const char* path, struct stat* info) { return ::lstat(path, info); }
ssize_t StoreFileSystem::Readlink(const char* path, char* buffer, std::size_t size) {
  return ::readlink(path, buffer, size);
}
// AT_EACCESS asks for the effective user, the one open() is judged by, where plain access() would
// answer for the real user.
int StoreFileSystem::Access(const char* path, int mode) { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); }
int StoreFileSystem::Mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }
int StoreFileSystem::Rename(const char* from, const char* to) { return std::rename(from, to); }
int StoreFileSystem::Unlink(const char* path) { return ::unlink(path); }

// Built at the first call, so it is ready even for a static object that uses it before main; it
// holds no data, so threads can share the one instance.
StoreFileSystem& SystemFileSystem() {
  static StoreFileSystem system;
  return system;
}

}  // namespace marqel
