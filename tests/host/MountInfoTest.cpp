// The mount table read by field, with the kernel's octal escapes decoded.
#include <gtest/gtest.h>

#include "host/linux/MountInfo.h"

namespace marqel::linuxhost {
namespace {

// Checks the two steps that turn mountinfo text into mounts: decoding octal escapes in a single
// string, and splitting lines into fields. The escape cases pair a raw text with its decoded form
// and run through one parameterised test. The ParseMountInfo tests then use whole lines, some with
// escapes inside their fields, and cover lines that must be dropped without losing their
// neighbours.
struct EscapeCase {
  std::string escaped;
  std::string decoded;
};

class OctalEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(OctalEscapes, Decode) { EXPECT_EQ(DecodeOctalEscapes(GetParam().escaped), GetParam().decoded); }

// Three octal digits make one byte: \040 is 32, a space, and \134 is 92, the backslash itself.
// \303\251 gives the two bytes of one UTF-8 letter. \400 would be 256, more than a byte holds, so
// it stays as written, as does \089, whose 8 is no octal digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, OctalEscapes,
    ::testing::Values(EscapeCase{"/media/alice/MY\\040STICK", "/media/alice/MY STICK"},
                      EscapeCase{"/mnt/a\\011b\\012c", "/mnt/a\tb\nc"}, EscapeCase{"/mnt/back\\134slash", "/mnt/back\\slash"},
                      EscapeCase{"/mnt/\\303\\251t\\303\\251", "/mnt/\xC3\xA9t\xC3\xA9"},
                      // Anything that is not a backslash and three octal digits stands as it is.
                      EscapeCase{"/mnt/x\\04", "/mnt/x\\04"}, EscapeCase{"/mnt/x\\089", "/mnt/x\\089"},
                      EscapeCase{"/mnt/x\\400", "/mnt/x\\400"}, EscapeCase{"/mnt/x\\", "/mnt/x\\"},
                      EscapeCase{"", ""}));

TEST(MountInfo, ReadsEachFieldWhateverTheNumberOfOptionalFields) {
  // The lines carry two, no and one optional field before the dash, so the type and source cannot
  // be found by counting from the start of the line.
  const auto mounts = ParseMountInfo(
      "36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 shared:7 - ext3 /dev/root rw,errors=continue\n"
      "28 1 259:2 / / rw,relatime - ext4 /dev/nvme0n1p2 rw\n"
      "39 33 0:42 / /home/alice/my\\040remote rw shared:303 - fuse.sshfs alice@box:/srv/my\\040work rw\n");
  ASSERT_EQ(mounts.size(), 3u);
  EXPECT_EQ(mounts[0].Id, 36u);
  EXPECT_EQ(mounts[2].Id, 39u);
  EXPECT_EQ(mounts[0].Device, (DeviceNumber{98, 0}));
  EXPECT_EQ(mounts[0].Root, "/mnt1");
  EXPECT_EQ(mounts[0].MountPoint, "/mnt/parent");
  EXPECT_EQ(mounts[0].FileSystemType, "ext3");
  EXPECT_EQ(mounts[0].Source, "/dev/root");
  EXPECT_EQ(mounts[1].MountPoint, "/");
  EXPECT_EQ(mounts[1].Source, "/dev/nvme0n1p2");
  EXPECT_EQ(mounts[2].Device, (DeviceNumber{0, 42}));
  EXPECT_EQ(mounts[2].MountPoint, "/home/alice/my remote");
  EXPECT_EQ(mounts[2].FileSystemType, "fuse.sshfs");
  EXPECT_EQ(mounts[2].Source, "alice@box:/srv/my work");
}

TEST(MountInfo, LeavesOutLinesItCannotReadAndGoesOn) {
  // The first and last lines are whole. Those between are empty, lack the dash or the type after
  // it, or have a device or an id that is not a number.
  const auto mounts = ParseMountInfo(
      "28 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
      "\n"
      "garbage\n"
      "29 28 8:1 / /no/separator rw shared:1 ext4 /dev/sda1 rw\n"
      "30 28 x:1 / /bad/device rw - ext4 /dev/sda1 rw\n"
      "31 28 8:1 / /no/type rw -\n"
      "3x 28 8:1 / /bad/id rw - ext4 /dev/sda1 rw\n"
      "32 28 8:17 / /media/usb rw - vfat /dev/sdb1 rw");  // the last line has no line end
  ASSERT_EQ(mounts.size(), 2u);
  EXPECT_EQ(mounts[0].MountPoint, "/");
  EXPECT_EQ(mounts[1].MountPoint, "/media/usb");
  EXPECT_EQ(mounts[1].Device, (DeviceNumber{8, 17}));
}

TEST(MountInfo, AMountWithoutSourceKeepsItsOtherFields) {
  // A type without a source is enough to keep the mount, unlike the line above that ends at its
  // dash and is dropped.
  const auto mounts = ParseMountInfo("40 28 0:50 / /mnt/odd rw - tmpfs\n");
  ASSERT_EQ(mounts.size(), 1u);
  EXPECT_EQ(mounts[0].FileSystemType, "tmpfs");
  EXPECT_EQ(mounts[0].Source, "");
}

}  // namespace
}  // namespace marqel::linuxhost
