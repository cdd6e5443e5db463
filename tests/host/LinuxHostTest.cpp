// The Linux host through the Host interface, on the desktop fixture with a scripted free-space
// query; and the pointer on Qt's offscreen screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <thread>

#include "SpaceBoard.h"
#include "host/linux/LinuxHost.h"

namespace marqel {
namespace {

using linuxhost::Space;
using linuxhost::SpaceBoard;

const std::filesystem::path kDesktop = std::filesystem::path(MARQEL_HOST_FIXTURES) / "desktop";

std::string RootPath(char letter) { return std::string(1, letter) + ":\\"; }

class DesktopHost : public ::testing::Test {
 protected:
  DesktopHost() {
    board->Answer("/", Space(100, 1000));
    board->Answer("/home", Space(200, 2000));
    board->Answer("/boot/efi", Space(30, 40));
    board->Answer("/mnt/nas", Space(400, 4000));
    board->Answer("/home/alice/remote", Space(500, 5000));
    board->Answer("/media/alice/MY STICK", Space(600, 6000));
  }

  std::shared_ptr<SpaceBoard> board = std::make_shared<SpaceBoard>();
  LinuxHost host{kDesktop, linuxhost::QueryOn(board)};
};

struct LetterCase {
  char letter;
  DriveType type;
  std::optional<std::string> label;  // nothing: the volume query fails
  std::optional<DiskFreeSpace> space;
};

const std::vector<LetterCase> kDesktopLetters = {
    {'C', DriveType::Fixed, "/", Space(100, 1000)},
    {'D', DriveType::Fixed, "Donn\xE9" "es personnelles de la famil", Space(200, 2000)},
    {'E', DriveType::Fixed, "/boot/efi", Space(30, 40)},
    {'F', DriveType::Remote, "media", Space(400, 4000)},
    {'G', DriveType::Remote, "work", Space(500, 5000)},
    {'H', DriveType::Removable, "MY STICK", Space(600, 6000)},
    {'I', DriveType::Removable, std::nullopt, std::nullopt},
    {'J', DriveType::CdRom, std::nullopt, std::nullopt},
};

TEST_F(DesktopHost, AnswersForEveryLetterFromCToZ) {
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    SCOPED_TRACE(RootPath(letter));
    const std::size_t index = static_cast<std::size_t>(letter - 'C');
    const LetterCase expected =
        index < kDesktopLetters.size() ? kDesktopLetters[index] : LetterCase{letter, DriveType::NoRootDir, {}, {}};
    EXPECT_EQ(host.GetDriveTypeA(RootPath(letter)), expected.type);
    EXPECT_EQ(host.GetVolumeInformationA(RootPath(letter)), expected.label);
    EXPECT_EQ(host.GetDiskFreeSpaceA(RootPath(letter)), expected.space);
  }
}

TEST_F(DesktopHost, RootPathsAreReadInTheirUsualSpellingsAndNothingElse) {
  for (const char* path : {"C:\\", "c:\\", "C:", "C:/"}) {
    EXPECT_EQ(host.GetDriveTypeA(path), DriveType::Fixed) << path;
    EXPECT_EQ(host.GetVolumeInformationA(path), "/") << path;
  }
  for (const char* path : {"A:\\", "B:\\", "", "C", "C:\\\\", "C:\\x", "CC:\\", "@:\\", "[:\\", "1:\\", ":\\"}) {
    EXPECT_EQ(host.GetDriveTypeA(path), DriveType::NoRootDir) << path;
    EXPECT_EQ(host.GetVolumeInformationA(path), std::nullopt) << path;
    EXPECT_EQ(host.GetDiskFreeSpaceA(path), std::nullopt) << path;
  }
}

TEST_F(DesktopHost, AHungShareFailsItsFreeSpaceAloneAndIsNotAskedAgainWhileItHangs) {
  board->Hang("/mnt/nas");
  // Each refresh asks every letter the way the drive table does.
  const auto refresh = [&] {
    std::vector<std::optional<DiskFreeSpace>> spaces;
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
      if (host.GetDriveTypeA(RootPath(letter)) == DriveType::NoRootDir) continue;
      host.GetVolumeInformationA(RootPath(letter));
      host.GetDriveTypeA(RootPath(letter));
      spaces.push_back(host.GetDiskFreeSpaceA(RootPath(letter)));
      host.GetDriveTypeA(RootPath(letter));
    }
    return spaces;
  };
  std::vector<std::optional<DiskFreeSpace>> expected;
  for (const LetterCase& letter : kDesktopLetters) expected.push_back(letter.space);
  expected[3] = std::nullopt;

  EXPECT_EQ(refresh(), expected);
  EXPECT_EQ(board->Finished("/mnt/nas"), 0) << "the refresh came back while the share still hung";
  EXPECT_EQ(host.GetVolumeInformationA("F:\\"), "media") << "the share keeps its label and its letter";
  EXPECT_EQ(host.GetDriveTypeA("F:\\"), DriveType::Remote);
  EXPECT_EQ(refresh(), expected);
  EXPECT_EQ(board->Started("/mnt/nas"), 1) << "no second query on the hung share";

  board->Release("/mnt/nas");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::optional<DiskFreeSpace> space;
  while (!space && std::chrono::steady_clock::now() < deadline) {
    space = host.GetDiskFreeSpaceA("F:\\");
    if (!space) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(space, Space(400, 4000)) << "the share answers again once its query came back";
  EXPECT_EQ(board->Started("/mnt/nas"), 2);
}

TEST_F(DesktopHost, ReadsMemoryFromProcMeminfo) {
  const auto memory = host.GlobalMemoryStatus();
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->TotalPhys, 16270080ull * 1024);
  EXPECT_EQ(memory->AvailPhys, 9876544ull * 1024);
  EXPECT_EQ(memory->TotalPageFile, 2097148ull * 1024);
  EXPECT_EQ(memory->AvailPageFile, 1572860ull * 1024);
}

TEST(EmptyRoot, HasOnlyTheRootDriveAndNoMemoryFigures) {
  auto board = std::make_shared<SpaceBoard>();
  LinuxHost host(kDesktop / "missing", linuxhost::QueryOn(board));
  EXPECT_EQ(host.GetDriveTypeA("C:\\"), DriveType::Fixed);
  EXPECT_EQ(host.GetVolumeInformationA("C:\\"), "/");
  EXPECT_EQ(host.GetDriveTypeA("D:\\"), DriveType::NoRootDir);
  EXPECT_EQ(host.GlobalMemoryStatus(), std::nullopt);
}

TEST(QtPointer, IsKeptOnTheScreenWhenMovedOffIt) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect desktop = screen->virtualGeometry();
  LinuxHost host;
  ASSERT_TRUE(host.SetCursorPos({desktop.right() + 500, desktop.top() - 40}));
  EXPECT_EQ(host.GetCursorPos(), (TPoint{desktop.right(), desktop.top()}));
  ASSERT_TRUE(host.SetCursorPos({17, 23}));
  EXPECT_EQ(host.GetCursorPos(), (TPoint{17, 23}));
}

}  // namespace
}  // namespace marqel
