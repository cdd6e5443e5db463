// The drive letters of a Linux machine: which mounts become drives, their kinds and labels,
// removable drives without a medium, and letters that stay put.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostPrinters.h"
#include "host/linux/DriveModel.h"

namespace marqel::linuxhost {
namespace {

const std::filesystem::path kDesktop = std::filesystem::path(MARQEL_HOST_FIXTURES) / "desktop";

// One row of an expected table. Rows stand in letter order, since ExpectDrives compares them by
// position.
struct ExpectedDrive {
  char letter;
  DriveType type;
  std::string label;
  std::optional<std::string> mountPoint;  // nothing: no medium
};

// Compares drive by drive in order. The size is asserted first because the loop indexes drives by
// the rows of expected; when it differs, only this helper returns and the calling test goes on.
void ExpectDrives(const std::vector<Drive>& drives, const std::vector<ExpectedDrive>& expected) {
  ASSERT_EQ(drives.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(std::string(1, expected[i].letter) + ":");
    // A drive's letter is its position: index 0 is C, index 5 is H. This line checks the table
    // itself, so a row left out or written twice fails here instead of shifting the letters
    // unseen.
    EXPECT_EQ(static_cast<char>('C' + i), expected[i].letter);
    EXPECT_EQ(drives[i].Type, expected[i].type);
    EXPECT_EQ(drives[i].MountPoint, expected[i].mountPoint);
    // For a drive without a medium the label is not compared, so the empty label in such a row
    // says nothing about what Drive::Label holds.
    if (expected[i].mountPoint) {
      EXPECT_EQ(drives[i].Label, expected[i].label);
    }
  }
}

// The desktop's letters: the root, /home, the EFI partition, the NFS share, the sshfs mount and
// the USB stick, then the empty card reader and the empty optical drive. Not: proc, sysfs,
// devtmpfs, devpts, tmpfs, cgroup, the snaps' squashfs images, the bind mount of a folder of
// /home, gvfs, docker's overlay and its netns.
const std::vector<ExpectedDrive> kDesktopDrives = {
    {'C', DriveType::Fixed, "/", "/"},
    {'D', DriveType::Fixed, "Donn\xC3\xA9" "es personnelles de la famil", "/home"},  // 32 characters, as the system gives them
    {'E', DriveType::Fixed, "/boot/efi", "/boot/efi"},
    {'F', DriveType::Remote, "media", "/mnt/nas"},
    {'G', DriveType::Remote, "work", "/home/alice/remote"},
    {'H', DriveType::Removable, "MY STICK", "/media/alice/MY STICK"},
    {'I', DriveType::Removable, "", std::nullopt},
    {'J', DriveType::CdRom, "", std::nullopt},
};

TEST(DesktopDrives, AreTheMountsAUserCallsDrivesThenTheEmptyRemovableDrives) {
  ExpectDrives(AssignDrives(ReadDriveFacts(kDesktop)), kDesktopDrives);
}

TEST(DesktopDrives, ACardGoingInMovesNoMountsLetter) {
  // The facts are changed in memory between reading and assigning, so the fixture folder stays as
  // the other tests expect it.
  DriveFacts facts = ReadDriveFacts(kDesktop);
  for (BlockDevice& device : facts.Devices) {
    if (device.Name == "sdc") device.HasMedium = true;
  }
  // The six mounted drives, C to H, are expected unchanged.
  std::vector<ExpectedDrive> expected(kDesktopDrives.begin(), kDesktopDrives.begin() + 6);
  // The reader now holds a card that is not mounted, so it is neither an empty drive nor a mount
  // and has no letter. The optical drive moves up from J to I: only letters of mounts stay put
  // here.
  expected.push_back({'I', DriveType::CdRom, "", std::nullopt});
  ExpectDrives(AssignDrives(facts), expected);
}

TEST(DesktopDrives, ANewMountTakesTheNextLetterAndTheEarlierOnesStay) {
  DriveFacts facts = ReadDriveFacts(kDesktop);
  // The new mount is appended after the others, as a later line of the table would be, and so
  // takes I, the first letter after H. Taking [0] needs the line to parse; a line that gives no
  // entry would be read out of bounds. The label is the last part of the share's source, "Public".
  facts.Mounts.push_back(ParseMountInfo("50 28 0:60 / /mnt/public rw - cifs //fileserver/Public rw\n")[0]);
  std::vector<ExpectedDrive> expected(kDesktopDrives.begin(), kDesktopDrives.begin() + 6);
  expected.push_back({'I', DriveType::Remote, "Public", "/mnt/public"});
  expected.push_back({'J', DriveType::Removable, "", std::nullopt});
  expected.push_back({'K', DriveType::CdRom, "", std::nullopt});
  ExpectDrives(AssignDrives(facts), expected);
}

TEST(DesktopDrives, NothingReadableStillLeavesTheRoot) {
  // With no facts to go by, the list still holds a fixed C whose label falls back to its mount
  // point.
  ExpectDrives(AssignDrives(ReadDriveFacts(kDesktop / "missing")), {{'C', DriveType::Fixed, "/", "/"}});
}

// ---- single situations, on a small machine ----

BlockDevice Disk(std::string name, DeviceNumber number, bool removable, bool optical, bool medium,
                 bool partition = false) {
  // The flags are positional: removable, optical, medium, then partition. MapperName is left at
  // its default and is set by the caller where it matters.
  BlockDevice device;
  device.Name = std::move(name);
  device.Number = number;
  device.Removable = removable;
  device.Optical = optical;
  device.HasMedium = medium;
  device.IsPartition = partition;
  return device;
}

// The devices and labels are the same for every situation and only the mounts vary. A mount line
// must therefore use these numbers or names to reach a device: 8:2 is sda2, labelled "Fedora",
// while 0:40 matches no device number here. Every device has a medium, so an unmounted one adds no
// empty drive to the expected rows.
DriveFacts SmallMachine(std::string_view mountInfo) {
  DriveFacts facts;
  facts.Mounts = ParseMountInfo(mountInfo);
  facts.Devices = {Disk("sda", {8, 0}, false, false, true),
                   Disk("sda1", {8, 1}, false, false, true, true),
                   Disk("sda2", {8, 2}, false, false, true, true),
                   Disk("sdb", {8, 16}, true, false, true),
                   Disk("sdb1", {8, 17}, true, false, true, true),
                   Disk("sr0", {11, 0}, true, true, true),
                   Disk("dm-0", {254, 0}, false, false, true)};
  // This relies on dm-0 being the last in the list above; a device added after it would get the
  // mapper name instead.
  facts.Devices.back().MapperName = "luks-home";
  // Labels refer to kernel names, so "Home" is tied to dm-0 and not to luks-home. sda1 has no
  // label on purpose: its drive shows the mount point "/boot/efi" instead.
  facts.Labels = {{"Fedora", "sda2"}, {"Home", "dm-0"}, {"NTFS STICK", "sdb1"}, {"UBUNTU 24.04", "sr0"}};
  return facts;
}

struct SituationCase {
  const char* name;
  std::string mountInfo;
  std::vector<ExpectedDrive> drives;
};

// GoogleTest finds this by the type's namespace and shows the case's name in a failure, in place
// of the raw bytes of the struct.
void PrintTo(const SituationCase& c, std::ostream* os) { *os << c.name; }

class Situations : public ::testing::TestWithParam<SituationCase> {};

TEST_P(Situations, GiveTheseLetters) { ExpectDrives(AssignDrives(SmallMachine(GetParam().mountInfo)), GetParam().drives); }

// The root has mount ID 28, which the lines added after it name as their parent. Its device 8:2 is
// sda2, which is why C is labelled "Fedora" in each case that begins with this line.
const std::string kRoot = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n";

// In the first case the tmpfs hides the stick and gets no letter itself, so C stands alone. For
// the encrypted volume 0:33 matches no device, and /dev/mapper/luks-home leads to dm-0 and its
// label "Home". In the disc's case the kernel's escape \040 is a space, followed by "24.04". In
// the last case only the label is cut: "/srv/a/very/long/mount/point/for" is exactly 32
// characters, while the mount point keeps its "/data".
INSTANTIATE_TEST_SUITE_P(
    Machines, Situations,
    ::testing::Values(
        SituationCase{"a later mount on the same folder hides the earlier one",
                      kRoot + "30 28 8:17 / /mnt/usb rw - vfat /dev/sdb1 rw\n"
                              "31 28 0:40 / /mnt/usb rw - tmpfs tmpfs rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}}},
        SituationCase{"an automount point gives way to the file system mounted on it",
                      kRoot + "30 28 0:41 / /boot/efi rw - autofs systemd-1 rw\n"
                              "31 30 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}, {'D', DriveType::Fixed, "/boot/efi", "/boot/efi"}}},
        SituationCase{"a second subvolume of the root's btrfs is the same file system",
                      "28 1 0:30 /@ / rw - btrfs /dev/sda2 rw,subvol=/@\n"
                      "29 28 0:30 /@home /home rw - btrfs /dev/sda2 rw,subvol=/@home\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}}},
        SituationCase{"an encrypted volume is found by its mapper name",
                      kRoot + "30 28 0:33 / /home rw - btrfs /dev/mapper/luks-home rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}, {'D', DriveType::Fixed, "Home", "/home"}}},
        SituationCase{"a disc in the optical drive is a CD-ROM drive with its label",
                      kRoot + "30 28 11:0 / /media/alice/UBUNTU\\04024.04 ro - iso9660 /dev/sr0 ro\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}, {'D', DriveType::CdRom, "UBUNTU 24.04", "/media/alice/UBUNTU 24.04"}}},
        SituationCase{"an NTFS stick through FUSE is removable; the document portal is no drive",
                      kRoot + "30 28 8:17 / /media/alice/STICK rw - fuseblk /dev/sdb1 rw\n"
                              "31 28 0:50 / /run/user/1000/doc rw - fuse.portal portal rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}, {'D', DriveType::Removable, "NTFS STICK", "/media/alice/STICK"}}},
        SituationCase{"network shares are remote and named by their share",
                      kRoot + "30 28 0:51 / /mnt/public rw - cifs //fileserver/Public rw\n"
                              "31 28 0:52 / /mnt/host rw - 9p hostshare rw\n"
                              "32 28 0:53 / /mnt/everything rw - nfs nas:/ rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"},
                       {'D', DriveType::Remote, "Public", "/mnt/public"},
                       {'E', DriveType::Remote, "hostshare", "/mnt/host"},
                       {'F', DriveType::Remote, "nas", "/mnt/everything"}}},
        SituationCase{"a zfs dataset names no device but is a drive",
                      kRoot + "30 28 0:54 / /tank/data rw - zfs tank/data rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"}, {'D', DriveType::Fixed, "/tank/data", "/tank/data"}}},
        SituationCase{"a table without the root still has C",
                      "30 1 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n",
                      {{'C', DriveType::Fixed, "/", "/"}, {'D', DriveType::Removable, "NTFS STICK", "/media/usb"}}},
        SituationCase{"a long mount point is cut to 32 characters",
                      kRoot + "30 28 0:55 / /srv/a/very/long/mount/point/for/data rw - zfs tank rw\n",
                      {{'C', DriveType::Fixed, "Fedora", "/"},
                       {'D', DriveType::Fixed, "/srv/a/very/long/mount/point/for", "/srv/a/very/long/mount/point/for/data"}}}));

// The label goes in as the system's bytes, and shown is what the drive's label must then be.
struct LabelCase {
  const char* name;
  std::string label;
  std::string shown;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class Labels : public ::testing::TestWithParam<LabelCase> {};

// A label is shown as the system gives it, in any script, cut to 32 characters where a wide
// one counts as two, and never inside a character.
TEST_P(Labels, AreTheSystemsOwnCutToThirtyTwoCharacters) {
  // The stick is the only mount besides the root, so it is the drive at index 1, letter D.
  DriveFacts facts = SmallMachine(kRoot + "30 28 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n");
  // Replaces the whole label list, so that sdb1 has the case's label and not "NTFS STICK" as well.
  facts.Labels = {{"Fedora", "sda2"}, {GetParam().label, "sdb1"}};
  const std::vector<Drive> drives = AssignDrives(facts);
  ASSERT_GE(drives.size(), 2u);
  EXPECT_EQ(drives[1].Label, GetParam().shown);
}

// It counts as two, so sixteen of them fill the 32 characters while taking 48 bytes.
const std::string kWide = "\xE6\x95\xB0";  // one wide character, three bytes

std::string Repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// With 31 letters one place is left, too little for a wide character, so 31 stay and no half
// character is kept. Accented letters count as one though they take two bytes: the 32 kept are 64
// bytes long. A byte that is no UTF-8 counts as one, leaving room for 31 letters after it.
// Literals are split after some escapes because a hex escape would otherwise swallow the following
// "D" or "e" as a digit.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Labels,
    ::testing::Values(
        LabelCase{"Chinese", "\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98", "\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98"},
        LabelCase{"an emoji before letters", "\xF0\x9F\x92\xBE" "Disk", "\xF0\x9F\x92\xBE" "Disk"},
        LabelCase{"Cyrillic", "\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA", "\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA"},
        LabelCase{"seventeen wide characters keep sixteen", Repeated(kWide, 17), Repeated(kWide, 16)},
        LabelCase{"a wide character that would make 33 is left out", std::string(31, 'a') + kWide, std::string(31, 'a')},
        LabelCase{"32 letters with accents", Repeated("\xC3\xA9", 40), Repeated("\xC3\xA9", 32)},
        LabelCase{"bytes that are no UTF-8 stay bytes", "Donn\xE9" "es", "Donn\xE9" "es"},
        LabelCase{"and are cut to 32 of them", "\xE9" + std::string(40, 'b'), "\xE9" + std::string(31, 'b')}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return "case" + std::to_string(info.index); });

TEST(ManyMounts, LettersEndAtZ) {
  std::string mountInfo = kRoot;
  for (int i = 0; i < 30; ++i) {
    // Each share has a device number and a source of its own, so that none can pass for a second
    // mount of another, as the btrfs subvolumes do.
    mountInfo += std::to_string(40 + i) + " 28 0:" + std::to_string(100 + i) + " / /mnt/share" + std::to_string(i) +
                 " rw - nfs nas:/share" + std::to_string(i) + " rw\n";
  }
  const std::vector<Drive> drives = AssignDrives(SmallMachine(mountInfo));
  // The root and 30 shares ask for 31 letters, but C to Z are 24. The root and share0 to share22
  // fill them, and the last seven shares get none.
  ASSERT_EQ(drives.size(), kLetterCount);
  EXPECT_EQ(drives.back().MountPoint, "/mnt/share22") << "Z is the 23rd share, after the root";
}

TEST(ManyMounts, EmptyRemovableDrivesGetNoLetterBeyondZ) {
  std::string mountInfo = kRoot;
  // The root and 22 shares take C to Y, which leaves Z alone for the two empty drives added below.
  for (int i = 0; i < 22; ++i) {
    mountInfo += std::to_string(40 + i) + " 28 0:" + std::to_string(100 + i) + " / /mnt/share" + std::to_string(i) +
                 " rw - nfs nas:/share" + std::to_string(i) + " rw\n";
  }
  DriveFacts facts = SmallMachine(mountInfo);
  // The order of these two lines decides the result: sr1 comes first in the list and gets Z, and
  // sdc is left without a letter.
  facts.Devices.push_back(Disk("sr1", {11, 1}, true, true, false));
  facts.Devices.push_back(Disk("sdc", {8, 32}, true, false, false));
  const std::vector<Drive> drives = AssignDrives(facts);
  ASSERT_EQ(drives.size(), kLetterCount);
  EXPECT_EQ(drives.back().Type, DriveType::CdRom);
  // No mount point shows that Z went to the empty drive and not to a share.
  EXPECT_EQ(drives.back().MountPoint, std::nullopt);
}

TEST(BlockDeviceTree, IsReadWithItsPartitionsAndKinds) {
  const std::vector<BlockDevice> devices = ReadBlockDevices(kDesktop / "sys/block");
  std::vector<std::string> names;
  for (const BlockDevice& device : devices) names.push_back(device.Name);
  // The order is compared too, with each partition directly after its disk. Empty removable drives
  // get their letters in the order of the device list, as the test above shows, so a changed order
  // here could change letters.
  EXPECT_EQ(names, (std::vector<std::string>{"loop0", "loop1", "loop2", "nvme0n1", "nvme0n1p1", "nvme0n1p2",
                                             "nvme0n1p3", "sdb", "sdb1", "sdc", "sr0"}));
  const BlockDevice* stick = FindDevice(devices, {8, 17});
  ASSERT_NE(stick, nullptr);
  // The partition itself must carry Removable, not just its disk sdb, since sdb1 is what gets
  // mounted.
  EXPECT_TRUE(stick->IsPartition && stick->Removable && !stick->Optical);
  const BlockDevice* optical = FindDeviceNamed(devices, "sr0");
  ASSERT_NE(optical, nullptr);
  EXPECT_TRUE(optical->Optical && optical->Removable && !optical->HasMedium);
  const BlockDevice* emptyLoop = FindDeviceNamed(devices, "loop2");
  ASSERT_NE(emptyLoop, nullptr);
  EXPECT_FALSE(emptyLoop->Removable) << "an unused loop device is no drive without a medium";
}

TEST(LabelFolder, ListsEachLinkByItsDecodedName) {
  const std::vector<LabelLink> labels = ReadLabelLinks(kDesktop / "dev/disk/by-label");
  ASSERT_EQ(labels.size(), 3u);
  ASSERT_NE(FindLabel(labels, "sdb1"), nullptr);
  EXPECT_EQ(*FindLabel(labels, "sdb1"), "MY STICK");
  // A device without a link gives null, not an empty label, so the result must be tested before it
  // is read.
  EXPECT_EQ(FindLabel(labels, "nvme0n1p2"), nullptr);
  // A folder that cannot be found gives an empty list and no error.
  EXPECT_TRUE(ReadLabelLinks(kDesktop / "dev/disk/by-nothing").empty());
}

}  // namespace
}  // namespace marqel::linuxhost
