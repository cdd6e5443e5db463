// One Marqel per user and display: the lock a second start finds held, the displays that share a
// lock, and a first instance that died without letting go.
#include "app/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "prefs/TempFolder.h"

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
  if (geteuid() != 0) {
    chmod(folder.Path().c_str(), 0500);
    EXPECT_FALSE(InstanceLock(folder.Path(), ":0").HeldElsewhere());
  }
}

}  // namespace
}  // namespace marqel::test
