// The registry kept in one REGEDIT4 file (RegFile.h), the Linux backend. The base key "Software"
// is "HKEY_CURRENT_USER\Software" in the file, its subkey "Marqel" the section
// "[HKEY_CURRENT_USER\Software\Marqel]".
//
// Opening a base key reads the file once, and the reads of that open come from what was read.
// Reading never writes or creates anything: a missing, unreadable or damaged file reads as empty.
// Where the path is a symbolic link, the file is the one its links end at, read and written
// there; the links stay (StoreFileAccess.h).
//
// The first write of an open takes the file's lock (StoreFileAccess.h) and keeps it until the
// key is closed, so one save is never interleaved with another copy's; every write then replaces
// the file atomically and durably, keeping every line it does not own. A damaged file is never
// replaced: writes to it fail with KeyNotCreated and the file stays as it is. Nor is a file the
// user made read-only: writes to it fail with ValueNotSet. A write that fails for a key the file
// does not hold yet fails with KeyNotCreated, since the key would have come with that write: so
// a folder that refuses new files, with no file in it, fails the key.
#pragma once

#include <chrono>
#include <string>

#include "Registry.h"
#include "StoreFileSystem.h"

namespace marqel {

class FileRegistry : public Registry {
 public:
  // An empty path is no store at all: nothing reads, every write fails. The file is reached
  // through `files`, the system's own calls unless a test gives others.
  explicit FileRegistry(std::string path, StoreFileSystem& files = SystemFileSystem())
      : path_(std::move(path)), files_(files) {}

  std::unique_ptr<RegistryKey> OpenKey(std::string_view name) override;

  const std::string& Path() const { return path_; }
  StoreFileSystem& Files() const { return files_; }
  // How long a write waits for another copy's lock before it fails.
  std::chrono::milliseconds LockTimeout() const { return lockTimeout_; }
  void SetLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

 private:
  std::string path_;
  StoreFileSystem& files_;
  std::chrono::milliseconds lockTimeout_{1000};
};

}  // namespace marqel
