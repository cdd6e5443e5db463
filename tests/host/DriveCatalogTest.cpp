// The drives are read again when the mount table changes, or when the rescan for media changes
// is due, and at no other time; and the kernel's change mark on the real mount table.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "host/linux/DriveCatalog.h"
#include "host/linux/MountTableWatch.h"

namespace marqel::linuxhost {
namespace {

constexpr std::chrono::seconds kRescan{5};

class Catalog : public ::testing::Test {
 protected:
  int reads = 0;
  bool tableChanged = false;
  int watchAsked = 0;
  std::string mountInfo = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
  SpaceClock::time_point now{};
  DriveCatalog catalog{[this] {
                         ++reads;
                         DriveFacts facts;
                         facts.Mounts = ParseMountInfo(mountInfo);
                         return facts;
                       },
                       [this] {
                         ++watchAsked;
                         return std::exchange(tableChanged, false);
                       },
                       kRescan};
};

TEST_F(Catalog, ReadsOnceAndKeepsTheDrivesWhileNothingChanges) {
  catalog.Update(now);
  now += kRescan - std::chrono::milliseconds(1);
  catalog.Update(now);
  catalog.Update(now);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(catalog.Drives().size(), 1u);
}

TEST_F(Catalog, ReadsAgainWhenTheMountTableChanges) {
  catalog.Update(now);
  mountInfo += "2 1 8:2 / /home rw - ext4 /dev/sda2 rw\n";
  tableChanged = true;
  now += std::chrono::milliseconds(100);
  catalog.Update(now);
  EXPECT_EQ(reads, 2);
  ASSERT_EQ(catalog.Drives().size(), 2u);
  EXPECT_EQ(catalog.Drives()[1].MountPoint, "/home");
  catalog.Update(now);
  EXPECT_EQ(reads, 2) << "a change is read once";
}

TEST_F(Catalog, ReadsAgainWhenTheRescanIsDueAndAsksTheWatchEveryTime) {
  catalog.Update(now);
  now += kRescan;
  catalog.Update(now);
  EXPECT_EQ(reads, 2);
  tableChanged = true;  // a change that came with the rescan is not read a second time
  catalog.Update(now);
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(watchAsked, 3);
}

// The real /proc/self/mountinfo, in a process of its own with a mount namespace of its own, so
// that the mounts made here are seen nowhere else.
TEST(MountTableWatch, TellsEachMountAndUnmountOnce) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit codes: 0 passed, 77 not permitted here, others the step that failed.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    char folder[] = "/tmp/marqel-watch-XXXXXX";
    if (mkdtemp(folder) == nullptr) _exit(1);
    int step = 2;
    {
      MountTableWatch watch("/proc/self/mountinfo");
      if (watch.Changed()) _exit(step);
      ++step;
      if (mount("marqel-test", folder, "tmpfs", 0, "size=64k") != 0) _exit(77);
      if (!watch.Changed()) _exit(step);
      ++step;
      if (watch.Changed()) _exit(step);
      ++step;
      umount(folder);
      if (!watch.Changed()) _exit(step);
    }
    rmdir(folder);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace may be made here (needs CAP_SYS_ADMIN)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: a change before any; 3: the mount untold; 4: told twice; 5: the unmount untold";
}

TEST(MountTableWatch, AFileTheKernelDoesNotMarkNeverTellsAChange) {
  MountTableWatch missing("/nonexistent/mountinfo");
  EXPECT_FALSE(missing.Changed());
  MountTableWatch fixture(std::filesystem::path(MARQEL_HOST_FIXTURES) / "desktop/proc/self/mountinfo");
  EXPECT_FALSE(fixture.Changed());
}

}  // namespace
}  // namespace marqel::linuxhost
