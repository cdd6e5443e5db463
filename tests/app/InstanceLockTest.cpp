// One Marqel per user and display: the lock a second start finds held, the displays that share a
// lock, and a first instance that died without letting go.
#include "app/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "prefs/TempFolder.h"
#include "support/Unprivileged.h"

namespace marqel::test {
namespace {

struct KeyCase {
  const char* display;
  const char* key;
};

class DisplayKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DisplayKeys, NameTheServerAsAFileName) { EXPECT_EQ(DisplayKey(GetParam().display), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(Cases, DisplayKeys,
                         ::testing::Values(KeyCase{":0", ":0"}, KeyCase{":0.0", ":0"}, KeyCase{":0.1", ":0"},
                                           KeyCase{"unix:0", ":0"}, KeyCase{":10", ":10"},
                                           KeyCase{"localhost:10.0", "localhost:10"},
                                           KeyCase{"my.host:2.0", "my.host:2"},
                                           KeyCase{"../../etc/x:0", ".._.._etc_x:0"}, KeyCase{"", ""}));

TEST(InstanceLock, ASecondStartOnTheSameDisplayFindsItHeld) {
  TempFolder folder;
  InstanceLock first(folder.Path(), ":0");
  EXPECT_FALSE(first.HeldElsewhere());
  InstanceLock second(folder.Path(), ":0");
  EXPECT_TRUE(second.HeldElsewhere());
  InstanceLock otherDisplay(folder.Path(), ":1");
  EXPECT_FALSE(otherDisplay.HeldElsewhere()) << "each display has its own Marqel";
}

TEST(InstanceLock, EndingTheFirstLetsTheNextOneStart) {
  TempFolder folder;
  auto first = std::make_unique<InstanceLock>(folder.Path(), ":0");
  first.reset();
  InstanceLock next(folder.Path(), ":0");
  EXPECT_FALSE(next.HeldElsewhere());
}

// The first instance killed outright, as a crash ends it: the kernel lets go of its lock.
TEST(InstanceLock, AFirstInstanceThatWasKilledNeverBlocksTheNext) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    InstanceLock held(folder.Path(), ":0");
    const char byte = held.HeldElsewhere() ? 'n' : 'y';
    [[maybe_unused]] ssize_t written = write(ready[1], &byte, 1);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  EXPECT_TRUE(InstanceLock(folder.Path(), ":0").HeldElsewhere()) << "held while the first one runs";
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_FALSE(InstanceLock(folder.Path(), ":0").HeldElsewhere());
}

// A stale lock file left by a crash is just a file: it is taken again.
TEST(InstanceLock, ALeftOverLockFileIsTakenAgain) {
  TempFolder folder;
  WriteFile(folder.Path() + "/marqel-:0.lock", "");
  EXPECT_FALSE(InstanceLock(folder.Path(), ":0").HeldElsewhere());
}

// Nowhere to keep a lock: the program runs rather than refusing to start.
TEST(InstanceLock, WithoutAUsableFolderNobodyIsBlocked) {
  TempFolder folder;
  EXPECT_FALSE(InstanceLock("", ":0").HeldElsewhere());
  EXPECT_FALSE(InstanceLock(folder.Path() + "/missing", ":0").HeldElsewhere());
  // Root writes into any folder: this part runs as nobody there.
  RunUnprivileged(folder.Path(), [&] {
    chmod(folder.Path().c_str(), 0500);
    EXPECT_FALSE(InstanceLock(folder.Path(), ":0").HeldElsewhere());
  });
}

// A runtime folder that cannot hold the lock: the lock goes to the settings folder, where a
// second start finds it held; what stands at the runtime lock's name is left as it is.
struct UnusableRuntimeCase {
  const char* what;
  std::function<void(const std::string& runtime, const std::string& lockName)> make;
  bool needsUnprivilegedUser = false;
};

std::ostream& operator<<(std::ostream& out, const UnusableRuntimeCase& c) { return out << c.what; }

class UnusableRuntimeFolders : public ::testing::TestWithParam<UnusableRuntimeCase> {
 protected:
  void LeaveTheLockToTheSettingsFolder(const TempFolder& temp);
};

std::string Snapshot(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "(missing)";
  return std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " + std::to_string(info.st_ino);
}

TEST_P(UnusableRuntimeFolders, LeaveTheLockToTheSettingsFolder) {
  TempFolder temp;
  // Root writes into any folder: a case that needs the kernel's refusal runs as nobody there.
  if (GetParam().needsUnprivilegedUser) {
    RunUnprivileged(temp.Path(), [&] { LeaveTheLockToTheSettingsFolder(temp); });
  } else {
    LeaveTheLockToTheSettingsFolder(temp);
  }
}

void UnusableRuntimeFolders::LeaveTheLockToTheSettingsFolder(const TempFolder& temp) {
  const std::string runtime = temp.Path() + "/runtime";
  const std::string settings = temp.Path() + "/settings";
  ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
  GetParam().make(runtime, runtime + "/marqel-:0.lock");
  const std::string before = Snapshot(runtime + "/marqel-:0.lock");
  const std::string target = ReadFile(temp.Path() + "/elsewhere");

  InstanceLock first({runtime, settings}, ":0");
  EXPECT_FALSE(first.HeldElsewhere());
  EXPECT_TRUE(InstanceLock({runtime, settings}, ":0").HeldElsewhere()) << "a second Marqel would run";
  EXPECT_EQ(InstanceLockHolder({runtime, settings}, ":0"), getpid());
  EXPECT_EQ(ReadFile(settings + "/marqel-:0.lock"), std::to_string(getpid()) + "\n");
  EXPECT_EQ(Snapshot(runtime + "/marqel-:0.lock"), before);
  EXPECT_EQ(ReadFile(temp.Path() + "/elsewhere"), target) << "the link was followed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableRuntimeFolders,
    ::testing::Values(
        UnusableRuntimeCase{"missing", [](const std::string&, const std::string&) {}},
        UnusableRuntimeCase{"the lock a link to a file",
                            [](const std::string& runtime, const std::string& lock) {
                              mkdir(runtime.c_str(), 0700);
                              WriteFile(runtime + "/../elsewhere", "not a lock");
                              ASSERT_EQ(symlink("../elsewhere", lock.c_str()), 0);
                            }},
        UnusableRuntimeCase{"the lock a dangling link",
                            [](const std::string& runtime, const std::string& lock) {
                              mkdir(runtime.c_str(), 0700);
                              ASSERT_EQ(symlink("../nowhere", lock.c_str()), 0);
                            }},
        UnusableRuntimeCase{"the lock a folder",
                            [](const std::string& runtime, const std::string& lock) {
                              mkdir(runtime.c_str(), 0700);
                              mkdir(lock.c_str(), 0700);
                            }},
        UnusableRuntimeCase{"the lock a FIFO",
                            [](const std::string& runtime, const std::string& lock) {
                              mkdir(runtime.c_str(), 0700);
                              mkfifo(lock.c_str(), 0600);
                            }},
        UnusableRuntimeCase{"read-only",
                            [](const std::string& runtime, const std::string&) { mkdir(runtime.c_str(), 0500); },
                            true}));

// A Marqel that took the settings folder's lock while the runtime folder was missing still
// counts once the runtime folder is back.
TEST(InstanceLock, OneHeldInALaterFolderIsFound) {
  TempFolder temp;
  const std::string runtime = temp.Path() + "/runtime";
  const std::string settings = temp.Path() + "/settings";
  ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
  InstanceLock first({runtime, settings}, ":0");
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  EXPECT_TRUE(InstanceLock({runtime, settings}, ":0").HeldElsewhere());
  EXPECT_EQ(InstanceLockHolder({runtime, settings}, ":0"), getpid());
}

// The settings folder is made only when the lock has to go there: a start that ends at once
// leaves nothing of its own behind.
TEST(InstanceLock, TheSettingsFolderIsMadeOnlyWhenTheLockGoesThere) {
  TempFolder temp;
  const std::string runtime = temp.Path() + "/runtime";
  const std::string settings = temp.Path() + "/config/marqel";
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  { InstanceLock held({runtime, settings}, ":0"); }
  EXPECT_FALSE(std::filesystem::exists(temp.Path() + "/config"));
  std::filesystem::remove_all(runtime);
  InstanceLock fallen({runtime, settings}, ":0");
  EXPECT_TRUE(std::filesystem::exists(settings + "/marqel-:0.lock"));
  EXPECT_TRUE(InstanceLock({runtime, settings}, ":0").HeldElsewhere());
}

TEST(InstanceLock, NobodyHoldsALockThatWasLetGo) {
  TempFolder folder;
  EXPECT_EQ(InstanceLockHolder({folder.Path()}, ":0"), std::nullopt);
  { InstanceLock held(folder.Path(), ":0"); }
  EXPECT_EQ(InstanceLockHolder({folder.Path()}, ":0"), std::nullopt) << "the file is left, the lock is not";
}

}  // namespace
}  // namespace marqel::test
