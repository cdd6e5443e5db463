// A store file system that fails one chosen call, as a full disk, a read-only folder or a
// refused rename would. Calls are told apart by what they touch: the store file, its lock, the
// temporary file a write goes to, or the folder.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "prefs/registry/StoreFileSystem.h"

namespace marqel::test {

class FaultyFileSystem : public StoreFileSystem {
 public:
  enum class Call {
    MakeFolder,   // mkdir of a missing folder
    OpenLock,     // open (and create) the lock file
    TakeLock,     // flock the lock file
    ReadStore,    // read the store file (its n-th opening)
    OpenTemp,     // open (and create) the temporary file
    SetTempMode,  // fchmod the temporary file
    WriteTemp,    // write the temporary file: the failing one writes half its bytes first
    SyncTemp,     // fsync the temporary file
    CloseTemp,    // close the temporary file
    Rename,       // rename the temporary file over the store file
    SyncFolder,   // fsync the folder
  };

  // The `nth` call of that kind (from 1) fails with `error`, and so does every later one until
  // Clear. A save writes each value through a temporary file of its own, so the n-th OpenTemp,
  // WriteTemp, ..., SyncFolder belong to the save's n-th value.
  void FailAt(Call call, int error, int nth = 1);
  void Clear();
  // How many calls were failed; 0 means the fault was never reached.
  int Failures() const { return failures_; }

  int Open(const char* path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buffer, std::size_t size) override;
  ssize_t Write(int fd, const void* data, std::size_t size) override;
  int Fchmod(int fd, mode_t mode) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Flock(int fd, int operation) override;
  int Mkdir(const char* path, mode_t mode) override;
  int Rename(const char* from, const char* to) override;

 private:
  enum class FileKind { Store, Lock, Temp, Folder };
  static FileKind KindOf(const std::string& path, int flags);
  bool IsTemp(int fd) const;
  // Counts the call; true (with errno set) when it is to fail.
  bool Fails(Call call);

  std::map<int, FileKind> open_;
  std::set<int> unreadable_;
  std::map<Call, int> calls_;
  std::optional<Call> failing_;
  int error_ = 0;
  int nth_ = 1;
  bool triggered_ = false;
  int failures_ = 0;
};

const char* NameOf(FaultyFileSystem::Call call);

}  // namespace marqel::test
