/*
 * Passes file calls through to StoreFileSystem and makes the armed kind of call fail. Open sorts
 * each path into a kind and remembers it by descriptor, so that later calls, which get only the
 * number, know what they touch. Every override that can inject a fault asks Fails, which counts
 * the call and sets errno. FailAt arms one fault at a time and replaces the last.
 */
#include "FaultyFileSystem.h"

#include <fcntl.h>

#include <cerrno>

namespace marqel::test {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The size check comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void FaultyFileSystem::FailAt(Call call, int error, int nth) {
  failing_ = call;
  error_ = error;
  nth_ = nth;
  triggered_ = false;
  // Counting restarts here, so nth is relative to this arming; failures_ keeps its running total.
  calls_.clear();
}

void FaultyFileSystem::Clear() {
  failing_.reset();
  triggered_ = false;
  // Descriptors still open become readable again.
  unreadable_.clear();
}

FaultyFileSystem::FileKind FaultyFileSystem::KindOf(const std::string& path, int flags) {
  if ((flags & O_DIRECTORY) != 0) return FileKind::Folder;
  if (EndsWith(path, ".lock")) return FileKind::Lock;
  if (EndsWith(path, ".tmp")) return FileKind::Temp;
  return FileKind::Store;
}

bool FaultyFileSystem::IsTemp(int fd) const {
  const auto found = open_.find(fd);
  return found != open_.end() && found->second == FileKind::Temp;
}

bool FaultyFileSystem::Fails(Call call) {
  const int count = ++calls_[call];
  // With nth 3, counts 1 and 2 pass, the third sets triggered_, and from then on the count no
  // longer matters.
  if (failing_ != call || (!triggered_ && count < nth_)) return false;
  triggered_ = true;
  ++failures_;
  errno = error_;
  return true;
}

int FaultyFileSystem::Open(const char* path, int flags, mode_t mode) {
  const FileKind kind = KindOf(path, flags);
  // Refused before the real open, so no file is created.
  if (kind == FileKind::Lock && Fails(Call::OpenLock)) return -1;
  if (kind == FileKind::Temp && Fails(Call::OpenTemp)) return -1;
  const int fd = StoreFileSystem::Open(path, flags, mode);
  if (fd < 0) return fd;
  open_[fd] = kind;
  // A file that opens but whose reads fail, as on a failing disk.
  if (kind == FileKind::Store && Fails(Call::ReadStore)) unreadable_.insert(fd);
  return fd;
}

ssize_t FaultyFileSystem::Read(int fd, void* buffer, std::size_t size) {
  if (unreadable_.count(fd) != 0) {
    // Always EIO, whatever error FailAt was given.
    errno = EIO;
    return -1;
  }
  return StoreFileSystem::Read(fd, buffer, size);
}

ssize_t FaultyFileSystem::Write(int fd, const void* data, std::size_t size) {
  if (!IsTemp(fd)) return StoreFileSystem::Write(fd, data, size);
  // Taken before Fails, which sets triggered_. For 100 bytes the first failing write stores 50 and
  // returns 50; the next returns -1. A single byte cannot be halved and is refused at once.
  const bool firstFailure = !triggered_;
  if (!Fails(Call::WriteTemp)) return StoreFileSystem::Write(fd, data, size);
  // The disk fills up part way: half the bytes go in, the next write is refused.
  if (firstFailure && size > 1) return StoreFileSystem::Write(fd, data, size / 2);
  return -1;
}

int FaultyFileSystem::Fchmod(int fd, mode_t mode) {
  if (IsTemp(fd) && Fails(Call::SetTempMode)) return -1;
  return StoreFileSystem::Fchmod(fd, mode);
}

int FaultyFileSystem::Fsync(int fd) {
  const auto found = open_.find(fd);
  if (found != open_.end() && found->second == FileKind::Temp && Fails(Call::SyncTemp)) return -1;
  if (found != open_.end() && found->second == FileKind::Folder && Fails(Call::SyncFolder)) return -1;
  return StoreFileSystem::Fsync(fd);
}

int FaultyFileSystem::Close(int fd) {
  // Looked up before the erase, which is needed because the system may give the same number to
  // another file.
  const bool temp = IsTemp(fd);
  open_.erase(fd);
  unreadable_.erase(fd);
  const int closed = StoreFileSystem::Close(fd);
  // The descriptor is gone either way, as with a real close that reports a lost write.
  if (temp && Fails(Call::CloseTemp)) return -1;
  return closed;
}

int FaultyFileSystem::Flock(int fd, int operation) {
  // Counts every flock, whatever the descriptor or operation.
  if (Fails(Call::TakeLock)) return -1;
  return StoreFileSystem::Flock(fd, operation);
}

int FaultyFileSystem::Mkdir(const char* path, mode_t mode) {
  if (Fails(Call::MakeFolder)) return -1;
  return StoreFileSystem::Mkdir(path, mode);
}

int FaultyFileSystem::Rename(const char* from, const char* to) {
  if (Fails(Call::Rename)) return -1;
  return StoreFileSystem::Rename(from, to);
}

const char* NameOf(FaultyFileSystem::Call call) {
  using Call = FaultyFileSystem::Call;
  switch (call) {
    case Call::MakeFolder: return "mkdir";
    case Call::OpenLock: return "open lock";
    case Call::TakeLock: return "flock";
    case Call::ReadStore: return "read store";
    case Call::OpenTemp: return "open temp";
    case Call::SetTempMode: return "fchmod temp";
    case Call::WriteTemp: return "write temp";
    case Call::SyncTemp: return "fsync temp";
    case Call::CloseTemp: return "close temp";
    case Call::Rename: return "rename";
    case Call::SyncFolder: return "fsync folder";
  }
  return "?";
}

}  // namespace marqel::test
