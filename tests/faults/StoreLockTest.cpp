// The store's lock against other processes: one that holds it, one killed while holding it,
// and many taking it in turn while each holder removes the lock file behind it.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "prefs/RegIniFile.h"
#include "prefs/TempFolder.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/StoreFileAccess.h"

namespace marqel::test {
namespace {

using namespace std::chrono_literals;

const std::string kFile = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"shift\"=\"2\"\n";

std::optional<std::string> SaveShift(Registry& registry, int shift) {
  try {
    TRegIniFile store(registry, "Software");
    store.WriteInteger("Marqel", "shift", shift);
  } catch (const ERegistryException& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// A child process that takes the store's lock, says so through a pipe, and holds it until it
// is told to let go (a byte on the other pipe) or is killed.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int held[2];
    int release[2];
    if (pipe(held) != 0 || pipe(release) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      close(held[0]);
      close(release[1]);
      {
        StoreLock lock = StoreLock::Acquire(path, 1000ms);
        const char byte = lock.Held() ? 1 : 0;
        if (write(held[1], &byte, 1) != 1) _exit(2);
        char ignored;
        [[maybe_unused]] ssize_t got = read(release[0], &ignored, 1);
      }  // lets go of the lock as the end of a save does
      _exit(0);
    }
    close(held[1]);
    close(release[0]);
    releaseFd_ = release[1];
    char byte = 0;
    holding_ = read(held[0], &byte, 1) == 1 && byte == 1;
    close(held[0]);
  }
  ~LockHolder() {
    if (pid_ > 0) Kill();
    if (releaseFd_ >= 0) close(releaseFd_);
  }

  bool Holding() const { return holding_; }

  // Lets go of the lock as a save ends, and waits for the process to exit.
  void Release() {
    const char byte = 1;
    ASSERT_EQ(write(releaseFd_, &byte, 1), 1);
    Wait();
  }
  // Ends the process as a crash would: the lock file stays where it is.
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }

 private:
  void Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  int releaseFd_ = -1;
  bool holding_ = false;
};

class StoreLockTest : public ::testing::Test {
 protected:
  StoreLockTest() { WriteFile(path, kFile); }

  TempFolder temp;
  std::string path = temp.Path() + "/user.reg";
  FileRegistry registry{path};
};

TEST_F(StoreLockTest, ALockHeldByAnotherProcessFailsTheSaveInBoundedTimeAndKeepsTheFile) {
  LockHolder other(path);
  ASSERT_TRUE(other.Holding());
  EXPECT_EQ(ModeOf(path + ".lock"), 0600u);
  registry.SetLockTimeout(100ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SaveShift(registry, 5), "Failed to set data for 'shift'");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(ReadFile(path), kFile);
  EXPECT_FALSE(Exists(path + ".tmp"));
  EXPECT_TRUE(Exists(path + ".lock")) << "the other holder's lock is not ours to remove";

  other.Release();
  EXPECT_EQ(SaveShift(registry, 5), std::nullopt);
  EXPECT_FALSE(Exists(path + ".lock"));
}

TEST_F(StoreLockTest, ALockLeftByAKilledProcessDoesNotBlockTheNextSave) {
  {
    LockHolder crashed(path);
    ASSERT_TRUE(crashed.Holding());
    crashed.Kill();
  }
  ASSERT_TRUE(Exists(path + ".lock")) << "a killed holder leaves its lock file";
  registry.SetLockTimeout(0ms);
  EXPECT_EQ(SaveShift(registry, 5), std::nullopt);
  EXPECT_NE(ReadFile(path).find("\"shift\"=\"5\""), std::string::npos);
  EXPECT_FALSE(Exists(path + ".lock")) << "the save that took the stale lock removes it";
}

TEST_F(StoreLockTest, AWaitingSaveGoesAheadOnceTheHolderLetsGo) {
  LockHolder other(path);
  ASSERT_TRUE(other.Holding());
  registry.SetLockTimeout(5000ms);
  std::thread letGo([&] {
    std::this_thread::sleep_for(100ms);
    other.Release();
  });
  EXPECT_EQ(SaveShift(registry, 7), std::nullopt) << "the save waited on a lock file its holder removed";
  letGo.join();
  EXPECT_NE(ReadFile(path).find("\"shift\"=\"7\""), std::string::npos);
  EXPECT_FALSE(Exists(path + ".lock"));
}

// The moment that makes removing the lock file safe or not, made certain: while a writer is
// about to lock the file it opened, the holder removes it and lets go, and another writer makes a
// new one and locks that. The file the first writer then locks is nobody's lock any more.
class RemovedWhileLocking : public StoreFileSystem {
 public:
  explicit RemovedWhileLocking(std::string lockPath) : lockPath_(std::move(lockPath)) {}
  ~RemovedWhileLocking() override { LetGo(); }

  int Flock(int fd, int operation) override {
    if (!done_) {
      done_ = true;
      ::unlink(lockPath_.c_str());
      other_ = ::open(lockPath_.c_str(), O_RDWR | O_CREAT, 0600);
      ::flock(other_, LOCK_EX);
    }
    return StoreFileSystem::Flock(fd, operation);
  }
  void LetGo() {
    if (other_ < 0) return;
    ::unlink(lockPath_.c_str());
    ::close(std::exchange(other_, -1));
  }

 private:
  std::string lockPath_;
  bool done_ = false;
  int other_ = -1;
};

TEST_F(StoreLockTest, AFileRemovedBeforeItWasLockedIsNotTheLock) {
  RemovedWhileLocking files(path + ".lock");
  EXPECT_FALSE(StoreLock::Acquire(path, 50ms, files).Held()) << "locked a removed file while another held the lock";
  files.LetGo();
  EXPECT_TRUE(StoreLock::Acquire(path, 50ms, files).Held());
}

// Processes that each add one to a counter under the lock, many times over. Two holders at once
// would lose an addition; the holders remove the lock file each time, and a waiter that locked
// the removed file must not count as a holder.
TEST_F(StoreLockTest, HoldersThatRemoveTheLockFileNeverOverlap) {
  constexpr int kProcesses = 4;
  constexpr int kAdditions = 200;
  const std::string counter = temp.Path() + "/counter";
  WriteFile(counter, "0");
  std::vector<pid_t> children;
  for (int i = 0; i < kProcesses; ++i) {
    const pid_t child = fork();
    if (child == 0) {
      for (int n = 0; n < kAdditions; ++n) {
        StoreLock lock = StoreLock::Acquire(path, 10000ms);
        if (!lock.Held()) _exit(2);
        const int value = std::stoi(ReadFile(counter));
        WriteFile(counter, std::to_string(value + 1));
      }
      _exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process could not take the lock";
  }
  EXPECT_EQ(ReadFile(counter), std::to_string(kProcesses * kAdditions));
  EXPECT_FALSE(Exists(path + ".lock"));
}

}  // namespace
}  // namespace marqel::test
