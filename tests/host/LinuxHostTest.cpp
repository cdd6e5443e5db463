// The Linux host through the Host interface, on the desktop fixture with a scripted free-space
// worker and clock. The pointer and the screen are tested on a real X server (X11HostTest.cpp).
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "FakeSpaceWorker.h"
#include "host/linux/FreeSpaceHelper.h"
#include "host/linux/LinuxHost.h"

namespace marqel {
namespace {

using linuxhost::SpaceClock;

using linuxhost::FakeSpaceChannel;
using linuxhost::FakeSpaceWorker;
using linuxhost::Space;
namespace fs = std::filesystem;

// Asks a LinuxHost for drives, labels, free space and memory over a folder of system files that
// stands in for the root of a Linux machine. The free-space channel and the clock given to the
// host share one FakeSpaceWorker with the test, so a test scripts answers, moves `now`, asks the
// host and then counts what was sent. How far `now` has moved decides whether a query joins the
// last refresh or begins another. Tests that edit the mount table work on a temporary copy, and
// the test that kills the helper uses a real process and the real clock.
const std::filesystem::path kDesktop = std::filesystem::path(MARQEL_HOST_FIXTURES) / "desktop";

std::string RootPath(char letter) { return std::string(1, letter) + ":\\"; }

class DesktopHost : public ::testing::Test {
 protected:
  DesktopHost() {
    // Keyed by mount point, not by letter. The figures differ from mount to mount, so an answer
    // taken from the wrong mount fails the comparison.
    worker->answers = {{"/", Space(100, 1000)},          {"/home", Space(200, 2000)},
                       {"/boot/efi", Space(30, 40)},     {"/mnt/nas", Space(400, 4000)},
                       {"/home/alice/remote", Space(500, 5000)}, {"/media/alice/MY STICK", Space(600, 6000)}};
  }

  // Declared before the host, whose initialiser uses it; members are built in declaration order.
  // Sharing it keeps the script in the test's hands after the channel has moved into the host.
  std::shared_ptr<FakeSpaceWorker> worker = std::make_shared<FakeSpaceWorker>();
  LinuxHost host{kDesktop, std::make_unique<FakeSpaceChannel>(worker), [worker = worker] { return worker->now; }};

  // One refresh a second after the last, asking every letter the way the drive table does.
  std::vector<std::optional<DiskFreeSpace>> Refresh() {
    // A second is well past the pause that separates refreshes, so the queries below begin a new
    // one. The clock then stands still, which keeps the whole loop in that one refresh.
    worker->now += std::chrono::seconds(1);
    std::vector<std::optional<DiskFreeSpace>> spaces;
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
      // Letters without a drive add no entry, so the result lines up with kDesktopLetters: eight
      // entries for C to J, with F at index 3.
      if (host.GetDriveTypeA(RootPath(letter)) == DriveType::NoRootDir) continue;
      host.GetVolumeInformationA(RootPath(letter));
      host.GetDriveTypeA(RootPath(letter));
      spaces.push_back(host.GetDiskFreeSpaceA(RootPath(letter)));
      host.GetDriveTypeA(RootPath(letter));
    }
    return spaces;
  }
};

// What the host must answer for one letter. An empty space means that the free-space query fails
// too, as for a drive without a medium.
struct LetterCase {
  char letter;
  DriveType type;
  std::optional<std::string> label;  // nothing: the volume query fails
  std::optional<DiskFreeSpace> space;
};

// In letter order without gaps, because the tests index it by letter - 'C'. The label of D stops
// at 32 characters, which are 33 bytes since the accented letter takes two. Its literal is split
// after \xA9 because the following "e" would otherwise be read as another hex digit.
const std::vector<LetterCase> kDesktopLetters = {
    {'C', DriveType::Fixed, "/", Space(100, 1000)},
    {'D', DriveType::Fixed, "Donn\xC3\xA9" "es personnelles de la famil", Space(200, 2000)},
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
    // K gives index 8, the size of the table, so from K on the expected answer is no drive, no
    // label and no space.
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
  // A and B are letters, but below the first one the host gives out. "@" and "[" stand directly
  // before A and after Z in ASCII, so a range check that is off by one at either end shows here.
  for (const char* path : {"A:\\", "B:\\", "", "C", "C:\\\\", "C:\\x", "CC:\\", "@:\\", "[:\\", "1:\\", ":\\"}) {
    EXPECT_EQ(host.GetDriveTypeA(path), DriveType::NoRootDir) << path;
    EXPECT_EQ(host.GetVolumeInformationA(path), std::nullopt) << path;
    EXPECT_EQ(host.GetDiskFreeSpaceA(path), std::nullopt) << path;
  }
}

TEST_F(DesktopHost, AHungShareFailsItsFreeSpaceAloneAndIsNotAskedAgainWhileItHangs) {
  worker->hanging = {"/mnt/nas", "/home/alice/remote"};
  std::vector<std::optional<DiskFreeSpace>> expected;
  for (const LetterCase& letter : kDesktopLetters) expected.push_back(letter.space);
  // Indexes 3 and 4 are F and G, the letters of the two hanging mounts.
  expected[3] = expected[4] = std::nullopt;

  // Refresh moves the clock a second before it asks, so the bound counts from that later moment.
  const SpaceClock::time_point start = worker->now + std::chrono::seconds(1);
  EXPECT_EQ(Refresh(), expected);
  EXPECT_EQ(worker->waitedUntil, std::vector<SpaceClock::time_point>{start + linuxhost::kSpaceQueryBound})
      << "the refresh waits one bound for both shares together";
  EXPECT_EQ(host.GetVolumeInformationA("F:\\"), "media") << "the share keeps its label and its letter";
  EXPECT_EQ(host.GetDriveTypeA("F:\\"), DriveType::Remote);
  EXPECT_EQ(Refresh(), expected);
  EXPECT_EQ(worker->waitedUntil.size(), 1u) << "the next refresh does not wait for them";
  EXPECT_EQ(worker->Sent("/mnt/nas"), 1) << "no second query on the hung share";
  // The root mount has been asked in both refreshes, so the hung shares hold back their own
  // queries and not those of the others.
  EXPECT_EQ(worker->Sent("/"), 2);

  worker->Release("/mnt/nas");
  // 444 instead of 400 free tells a fresh answer from the one the hung query would have brought
  // back.
  worker->answers["/mnt/nas"] = Space(444, 4000);
  expected[3] = Space(444, 4000);
  EXPECT_EQ(Refresh(), expected) << "once its query is back, the share is asked afresh";
  EXPECT_EQ(worker->Sent("/mnt/nas"), 2);
}

TEST_F(DesktopHost, AllLettersAskedTogetherAreOneRefreshAndAPauseBeginsTheNext) {
  Refresh();
  EXPECT_EQ(worker->Sent("/"), 1) << "one query per mount for the whole refresh";
  worker->now += std::chrono::milliseconds(10);
  host.GetDiskFreeSpaceA("C:\\");
  EXPECT_EQ(worker->Sent("/"), 1) << "a query right after the refresh still belongs to it";
  worker->now += std::chrono::milliseconds(100);
  // 110 ms after the refresh and 100 ms after the last query. Asking C alone is enough to have the
  // other mounts asked again, as the count for /mnt/nas shows.
  host.GetDiskFreeSpaceA("C:\\");
  EXPECT_EQ(worker->Sent("/"), 2) << "a tick later, a new refresh";
  EXPECT_EQ(worker->Sent("/mnt/nas"), 2) << "which asks every mount again";
}

// The desktop's system files copied where the test may change the mount table.
class ChangingTable : public ::testing::Test {
 protected:
  // Member initialisers run before this body, so the host is already built when the files are
  // copied in. The files must be in place before a test's first query.
  ChangingTable() {
    // Links are copied as links, so the copy keeps the fixture's link structure instead of the
    // contents the links lead to.
    fs::copy(kDesktop, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    for (const auto& [mount, space] : {std::pair{"/", Space(1, 1)}, {"/mnt/new", Space(7, 7)}}) worker->answers[mount] = space;
  }
  ~ChangingTable() override { fs::remove_all(root); }

  void AddMount(const std::string& line) {
    std::ofstream(root / "proc/self/mountinfo", std::ios::app) << line << "\n";
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("marqel-host-" + std::to_string(::getpid()));
  std::shared_ptr<FakeSpaceWorker> worker = std::make_shared<FakeSpaceWorker>();
  LinuxHost host{root, std::make_unique<FakeSpaceChannel>(worker), [worker = worker] { return worker->now; }};
};

TEST_F(ChangingTable, ANewMountShowsAtTheRescanWhereTheKernelTellsNoChange) {
  EXPECT_EQ(host.GetDriveTypeA("K:\\"), DriveType::NoRootDir);
  // In mountinfo order: mount 90 under parent 28, device 8:33, then the root within the file
  // system and the mount point. The type and the source follow the dash.
  AddMount("90 28 8:33 / /mnt/new rw - ext4 /dev/sdc1 rw");
  // Stops 100 ms short of the rescan period; the step after the next check reaches it exactly.
  worker->now += linuxhost::kMediaRescanPeriod - std::chrono::milliseconds(100);
  EXPECT_EQ(host.GetDriveTypeA("K:\\"), DriveType::NoRootDir) << "a fixture file tells no change: the old table holds";
  worker->now += std::chrono::milliseconds(100);
  // The new mount takes I, which in the unchanged fixture belongs to a drive without a medium, and
  // not K, the first free letter. Letters can therefore move when the table changes.
  EXPECT_EQ(host.GetVolumeInformationA("I:\\"), "/mnt/new") << "the rescan reads the new mount, before the drives without a medium";
  EXPECT_EQ(host.GetDiskFreeSpaceA("I:\\"), Space(7, 7));
}

// The real helper process, answering every mount with the same figures, killed under the host.
TEST(HostWithHelper, ReplacesAKilledHelperAtTheNextRefresh) {
  const linuxhost::SpaceQuery answerAll = [](const std::string&) { return std::optional(Space(9, 9)); };
  auto helper = linuxhost::FreeSpaceHelper::Start(answerAll);
  ASSERT_NE(helper, nullptr);
  // Taken now, because the helper is moved into the host on the next line.
  const pid_t first = helper->HelperId();
  // The last argument is how the host starts a replacement. It refers to answerAll, which is
  // declared earlier and so outlives the host.
  LinuxHost host(kDesktop, std::move(helper), SpaceClock::now, [&] { return linuxhost::FreeSpaceHelper::Start(answerAll); });
  // Refreshes a tick apart until C: answers (the helper answers at once; a loaded machine may
  // make it miss a refresh's bound now and then).
  const auto answersWithin = [&](int refreshes) {
    for (int i = 0; i < refreshes; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (host.GetDiskFreeSpaceA("C:\\") == Space(9, 9)) return true;
    }
    return false;
  };
  ASSERT_TRUE(answersWithin(50));
  ASSERT_EQ(kill(first, SIGKILL), 0);
  // kill returns before the process has ended, so this waits for the end; otherwise the old helper
  // might still give the answer expected of the new one. The state is the third field of the stat
  // file.
  for (std::string id, name, state = "R"; state != "Z";) {  // until it is gone or a zombie
    std::ifstream stat("/proc/" + std::to_string(first) + "/stat");
    if (!(stat >> id >> name >> state)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(answersWithin(50)) << "a new helper answers the refreshes after the kill";
}

TEST_F(DesktopHost, ReadsMemoryFromProcMeminfo) {
  const auto memory = host.GlobalMemoryStatus();
  ASSERT_TRUE(memory);
  // The file counts in kB and the host in bytes: 16270080 kB are 16660561920 bytes, more than 32
  // bits hold, hence the ull.
  EXPECT_EQ(memory->TotalPhys, 16270080ull * 1024);
  EXPECT_EQ(memory->AvailPhys, 9876544ull * 1024);
  EXPECT_EQ(memory->TotalPageFile, 2097148ull * 1024);
  EXPECT_EQ(memory->AvailPageFile, 1572860ull * 1024);
}

TEST(EmptyRoot, HasOnlyTheRootDriveAndNoMemoryFigures) {
  // The folder does not exist, so there is neither a mount table nor a meminfo to read. The root
  // drive must be there all the same, while memory has no figures to give.
  LinuxHost host(kDesktop / "missing", std::make_unique<FakeSpaceChannel>(std::make_shared<FakeSpaceWorker>()));
  EXPECT_EQ(host.GetDriveTypeA("C:\\"), DriveType::Fixed);
  EXPECT_EQ(host.GetVolumeInformationA("C:\\"), "/");
  EXPECT_EQ(host.GetDriveTypeA("D:\\"), DriveType::NoRootDir);
  EXPECT_EQ(host.GlobalMemoryStatus(), std::nullopt);
}

}  // namespace
}  // namespace marqel
