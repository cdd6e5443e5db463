// The drive table that a reveal fills: its rows in each view, the local total and the mended
// cases of labels and failed queries.
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

// Checks the two columns a reveal fills: Memo1 with letters and labels, Memo2 with sizes. Each
// test sets up the fake host's drives and, where sizes matter, the view, and only then calls
// Reveal(), because the table is built at that moment. Both columns hold one row a drive, then a
// blank row and the local total, so row i of one belongs to row i of the other. A drive without a
// size still takes an empty row to keep them level.
struct ViewCase {
  const char* name;
  int view;  // 0: no view chosen
  std::vector<std::string> sizeRows;
};

class ExampleMachine : public StripFixture, public ::testing::WithParamInterface<ViewCase> {};

// F is a remote share, so its 53 248 MB appears in its own row but not in the total, which stays
// at C's 1 234 MB.
TEST_P(ExampleMachine, ShowsEachDriveWithItsSizesAndTheLocalTotalWithoutTheShare) {
  const ViewCase& c = GetParam();
  AddExampleDrives();
  SetView(c.view);
  Reveal();
  EXPECT_EQ(Rows(*Form1->Memo1),
            (std::vector<std::string>{"C:SYSTEM", "D: (no disk)", "--F:DATA", "", "Total(Locally):"}));
  EXPECT_EQ(Rows(*Form1->Memo2), c.sizeRows);
}

// The used figure is total less free: 4 095 - 1 234 = 2 861 and 102 400 - 53 248 = 49 152. With no
// view the drive rows are empty, but the total is still written.
INSTANTIATE_TEST_SUITE_P(
    Views, ExampleMachine,
    ::testing::Values(
        ViewCase{"Free", 1, {"1 234 MB", "", "53 248 MB", "", "1 234 MB"}},
        ViewCase{"FreeTotal", 2, {"1 234 / 4 095 MB", "", "53 248 / 102 400 MB", "", "1 234 MB"}},
        ViewCase{"FreeTotalUsed",
                 3,
                 {"1 234 / 4 095 MB - 2 861 MB", "", "53 248 / 102 400 MB - 49 152 MB", "", "1 234 MB"}},
        ViewCase{"NoView", 0, {"", "", "", "", "1 234 MB"}}),
    [](const auto& info) { return std::string(info.param.name); });

// addsToTotal is in bytes, while sizeRow is the finished text in MB.
struct DriveCase {
  const char* name;
  FakeDrive drive;
  std::string labelRow;
  std::string sizeRow;  // in view 1
  std::uint64_t addsToTotal;
};

class SingleDrive : public StripFixture, public ::testing::WithParamInterface<DriveCase> {};

// Drive E sits between two fixed drives of 100 MB and 300 MB free, so that a drive showing or
// counting its neighbour's figures is caught.
TEST_P(SingleDrive, GivesItsOwnRowsAndAddsOnlyWhatIsLocalAndReadable) {
  const DriveCase& c = GetParam();
  host.AddDrive('C', DriveType::Fixed, "FIRST", 100 * kMB, 200 * kMB);
  host.AddDrive('E', c.drive);
  host.AddDrive('G', DriveType::Fixed, "LAST", 300 * kMB, 400 * kMB);
  SetView(1);
  Reveal();
  EXPECT_EQ(Rows(*Form1->Memo1),
            (std::vector<std::string>{"C:FIRST", c.labelRow, "G:LAST", "", "Total(Locally):"}));
  EXPECT_EQ(Rows(*Form1->Memo2),
            (std::vector<std::string>{"100 MB", c.sizeRow, "300 MB", "",
                                  std::to_string(400 + c.addsToTotal / kMB) + " MB"}));
}

// A cluster is 8 * 512 = 4096 bytes, so 50 MB becomes 12 800 clusters. The division drops any
// remainder; pass multiples of 4096.
DiskFreeSpace Space(std::uint64_t freeBytes, std::uint64_t totalBytes) {
  return {8, 512, freeBytes / 4096, totalBytes / 4096};
}

const std::string kLongLabel = "A_LABEL_OF_32_CHARACTERS_EXACTLY";

// Member by member: GCC 12 warns of an uninitialised optional when the drive is brace-initialised
// inside the table.
FakeDrive Drive(DriveType type, std::optional<std::string> label, std::optional<DiskFreeSpace> space) {
  FakeDrive drive;
  drive.Type = type;
  drive.Label = std::move(label);
  drive.Space = space;
  return drive;
}

const DriveCase kDriveCases[] = {
    DriveCase{"Fixed", Drive(DriveType::Fixed, "WORK", Space(50 * kMB, 60 * kMB)), "E:WORK", "50 MB", 50 * kMB},
    DriveCase{"EmptyLabel", Drive(DriveType::Fixed, "", Space(50 * kMB, 60 * kMB)), "E:", "50 MB", 50 * kMB},
    DriveCase{"Removable", Drive(DriveType::Removable, "STICK", Space(8 * kMB, 9 * kMB)), "E:STICK", "8 MB", 8 * kMB},
    DriveCase{"UnknownKind", Drive(DriveType::Unknown, "ODD", Space(8 * kMB, 9 * kMB)), "E:ODD", "8 MB", 8 * kMB},
    DriveCase{"RamDisk", Drive(DriveType::RamDisk, "RAM", Space(8 * kMB, 9 * kMB)), "E:RAM", "8 MB", 8 * kMB},
    DriveCase{"RemoteShare", Drive(DriveType::Remote, "SHARE", Space(70 * kMB, 80 * kMB)), "--E:SHARE", "70 MB", 0},
    DriveCase{"NoMedium", Drive(DriveType::CdRom, std::nullopt, Space(70 * kMB, 80 * kMB)), "E: (no disk)", "", 0},
    // Mended: a label of 21 to 32 characters is shown, and the marker text is a label like any other.
    DriveCase{"LabelOf21Characters", Drive(DriveType::Fixed, "TWENTY_ONE_CHARACTERS", Space(50 * kMB, 60 * kMB)),
              "E:TWENTY_ONE_CHARACTERS", "50 MB", 50 * kMB},
    DriveCase{"LabelOf32Characters", Drive(DriveType::Fixed, kLongLabel, Space(50 * kMB, 60 * kMB)),
              "E:" + kLongLabel, "50 MB", 50 * kMB},
    DriveCase{"LabelThatIsTheMarkerText", Drive(DriveType::Fixed, "dfg4r", Space(50 * kMB, 60 * kMB)), "E:dfg4r",
              "50 MB", 50 * kMB},
    // Mended: a failed free-space query shows no sizes rather than the previous drive's.
    DriveCase{"FreeSpaceQueryFails", Drive(DriveType::Fixed, "BROKEN", std::nullopt), "E:BROKEN", "", 0},
    DriveCase{"RemoteFreeSpaceQueryFails", Drive(DriveType::Remote, "GONE", std::nullopt), "--E:GONE", "", 0},
    // A label is the system's text up to its first zero byte.
    DriveCase{"LabelWithZeroByte", Drive(DriveType::Fixed, std::string("CUT\0OFF", 7), Space(50 * kMB, 60 * kMB)),
              "E:CUT", "50 MB", 50 * kMB},
};

INSTANTIATE_TEST_SUITE_P(Cases, SingleDrive, ::testing::ValuesIn(kDriveCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DriveTableTest = StripFixture;

TEST_F(DriveTableTest, AMachineWithNoDrivesShowsTheBlankRowAndAZeroTotal) {
  Reveal();
  EXPECT_EQ(Rows(*Form1->Memo1), (std::vector<std::string>{"", "Total(Locally):"}));
  EXPECT_EQ(Rows(*Form1->Memo2), (std::vector<std::string>{"", "0 MB"}));
}

// Z is added before C, so the expected order comes from the scan and not from the order of adding.
TEST_F(DriveTableTest, OnlyTheLettersCToZAreExaminedInOrder) {
  host.AddDrive('A', DriveType::Removable, "FLOPPY", kMB, kMB);
  host.AddDrive('Z', DriveType::Fixed, "ZED", kMB, kMB);
  host.AddDrive('C', DriveType::Fixed, "SEE", kMB, kMB);
  Reveal();
  EXPECT_EQ(Rows(*Form1->Memo1), (std::vector<std::string>{"C:SEE", "Z:ZED", "", "Total(Locally):"}));
}

TEST_F(DriveTableTest, TheLocalTotalReachesBeyondThirtyTwoBits) {
  for (char letter : {'C', 'D', 'E'}) host.AddDrive(letter, DriveType::Fixed, "BIG", 3000000 * kMB, 4000000 * kMB);
  SetView(1);
  Reveal();
  EXPECT_EQ(Form1->Memo2->Lines()[4], "9 000 000 MB");
}

// Sizes from a host that reports nonsense are held at the largest count instead of wrapping.
TEST_F(DriveTableTest, SizesBeyondTheCountsRangeAreHeldAtItsTop) {
  // C asks for 4 * 4 * 2^62 = 2^66 bytes, which would wrap to 0 in 64 bits. D and E fit at 2^62
  // each, but with C held near 2^63 the sum reaches about 2^64, so the adding needs its own limit.
  // The expected 8 796 093 022 208 MB is 2^43 MB, or 2^63 bytes.
  const std::uint64_t huge = std::uint64_t{1} << 62;
  host.AddDrive('C', FakeDrive{DriveType::Fixed, "HUGE", DiskFreeSpace{4, 4, huge, huge}});
  host.AddDrive('D', FakeDrive{DriveType::Fixed, "HUGE", DiskFreeSpace{1, 1, huge, huge}});
  host.AddDrive('E', FakeDrive{DriveType::Fixed, "HUGE", DiskFreeSpace{1, 1, huge, huge}});
  SetView(1);
  Reveal();
  EXPECT_EQ(Form1->Memo2->Lines()[0], "8 796 093 022 208 MB");
  EXPECT_EQ(Form1->Memo2->Lines()[4], "8 796 093 022 208 MB") << "the total stops at the top, too";
}

TEST_F(DriveTableTest, EachRevealBuildsTheTableAfresh) {
  AddExampleDrives();
  SetView(1);
  Reveal();
  // The pointer has to leave the strip so that it hides; the next Reveal() then starts from a
  // hidden strip and builds the table again.
  TickAt(500, 10);
  ASSERT_FALSE(Form1->Visible());
  host.drives.erase('F');
  Reveal();
  EXPECT_EQ(Rows(*Form1->Memo1), (std::vector<std::string>{"C:SYSTEM", "D: (no disk)", "", "Total(Locally):"}));
  EXPECT_EQ(Rows(*Form1->Memo2), (std::vector<std::string>{"1 234 MB", "", "", "1 234 MB"}));
}

}  // namespace
}  // namespace marqel::test
