// The docked strip's layout after a reveal and its placement beside the pointer.
#include <gtest/gtest.h>

#include <functional>

#include "StripFixture.h"
#include "strip/StripLayout.h"
#include "ui/ProgramText.h"

namespace marqel::test {
namespace {

using LayoutTest = StripFixture;

// Three drive rows plus the blank and total rows: r = 5.
TEST_F(LayoutTest, ThreeStatusLinesAndFiveRowsGiveAStrip145High) {
  AddExampleDrives();
  SetStatusLines(true, true, true);
  Reveal(300);
  // 15 pixels for each line that is on: 3 * 15 = 45.
  EXPECT_EQ(Form1->Bevel2->Height(), 45);
  for (ui::TMemo* column : {Form1->Memo1, Form1->Memo2}) {
    // 13 pixels a row and one row's height more: 13 * 5 + 13 = 78. The columns start where the
    // status area ends, at 16 + 45 = 61.
    EXPECT_EQ(column->Height(), 78);
    EXPECT_EQ(column->Top(), 61);
  }
  // 13 * 5 for the rows, 45 for the status lines and a fixed 35 make 145. Bevel1 stays one pixel
  // shorter than the form.
  EXPECT_EQ(Form1->Height(), 145);
  EXPECT_EQ(Form1->Bevel1->Height(), 144);
  EXPECT_EQ(Form1->Label2->Top(), 16);
  EXPECT_EQ(Form1->Label3->Top(), 31);
  EXPECT_EQ(Form1->Label4->Top(), 46);
  EXPECT_TRUE(Form1->Label2->Visible() && Form1->Label3->Visible() && Form1->Label4->Visible());
}

// The tops are given for hidden lines as well, because the layout positions a line whether or not
// it is visible.
struct StatusLinesCase {
  const char* name;
  bool memory, pageFile, timeDate;
  int pageFileTop, timeDateTop, bevelHeight;
};

class StatusLineStack : public StripFixture, public ::testing::WithParamInterface<StatusLinesCase> {};

// A line's top is 16 plus 15 for each line above it that is on. With the page file alone, Label3
// takes the first place at 16 and the hidden Label4 is put at 31; with the time alone, both are at
// 16, so Label4 moves up into the free place.
TEST_P(StatusLineStack, StacksTheLinesThatAreOnFromTheFirstLinesTop) {
  const StatusLinesCase& c = GetParam();
  AddExampleDrives();
  SetStatusLines(c.memory, c.pageFile, c.timeDate);
  Reveal(300);
  EXPECT_EQ(Form1->Label2->Visible(), c.memory);
  EXPECT_EQ(Form1->Label3->Visible(), c.pageFile);
  EXPECT_EQ(Form1->Label4->Visible(), c.timeDate);
  EXPECT_EQ(Form1->Label3->Top(), c.pageFileTop);
  EXPECT_EQ(Form1->Label4->Top(), c.timeDateTop);
  EXPECT_EQ(Form1->Bevel2->Height(), c.bevelHeight);
  EXPECT_EQ(Form1->Memo1->Top(), 16 + c.bevelHeight);
  EXPECT_EQ(Form1->Height(), 13 * 5 + c.bevelHeight + 35);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusLineStack,
                         ::testing::Values(StatusLinesCase{"None", false, false, false, 16, 16, 0},
                                           StatusLinesCase{"MemoryOnly", true, false, false, 31, 31, 15},
                                           StatusLinesCase{"PageFileOnly", false, true, false, 16, 31, 15},
                                           StatusLinesCase{"TimeDateOnly", false, false, true, 16, 16, 15},
                                           StatusLinesCase{"PageFileAndTime", false, true, true, 16, 31, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, TheStripWidthIsTheMarginPlusBothColumnsAndTheHeadingButtonsSitAtItsRightEnd) {
  AddExampleDrives();
  SetView(2);
  Reveal(300);
  // "SYSTEM" is below the minimum; "53 248 / 102 400 MB" has 19 characters and 5 spaces.
  EXPECT_EQ(Form1->Memo1->Width(), 88);
  // 8 pixels a character less 6 for each space: 152 - 30 = 122.
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 19 - 6 * 5);
  EXPECT_EQ(Form1->Memo2->Left(), 2 + 88);
  // 215 in all. The heading controls are 15 wide and are placed from the right end, at 200, 185
  // and 170, so they have to move whenever the width changes.
  const int width = 5 + 88 + 122;
  EXPECT_EQ(Form1->Width(), width);
  EXPECT_EQ(Form1->Bevel1->Width(), width);
  EXPECT_EQ(Form1->Bevel2->Width(), width);
  EXPECT_EQ(Form1->Button1->Left(), width - 15);
  EXPECT_EQ(Form1->Button2->Left(), width - 30);
  EXPECT_EQ(Form1->CheckBox1->Left(), width - 45);
  EXPECT_EQ(Form1->Left(), 0);
}

TEST_F(LayoutTest, WithNoViewTheSizeColumnIsZeroWideTotalIncluded) {
  AddExampleDrives();
  // A strip of only 93 pixels could be narrower than a status line, which would widen it and hide
  // what the columns give.
  SetStatusLines(false, false, false);
  SetView(0);
  Reveal(300);
  // The memo still holds the total's text; the zero width is what keeps it out of sight.
  EXPECT_EQ(Form1->Memo2->Width(), 0);
  EXPECT_EQ(Form1->Width(), 5 + 88);
}

TEST_F(LayoutTest, TheTotalRowGetsNoRoomOfItsOwn) {
  host.AddDrive('C', DriveType::Fixed, "A", 600 * kMB, 700 * kMB);
  host.AddDrive('D', DriveType::Fixed, "B", 600 * kMB, 700 * kMB);
  SetView(1);
  Reveal(300);
  // Rows 0 and 1 are the drives and row 2 is blank, so the total is row 3. At 8 characters it
  // would need 64 pixels, against the 48 the column gets.
  ASSERT_EQ(Form1->Memo2->Lines()[3], "1 200 MB");
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 6) << "sized for \"600 MB\", not for the longer total";
}

// Each column is taken out of the width and put back, so the 5-pixel margin survives any number
// of layouts.
TEST_F(LayoutTest, RepeatedRevealsKeepTheMargin) {
  AddExampleDrives();
  SetView(3);
  for (int i = 0; i < 3; ++i) {
    Reveal(300);
    // Compared with the columns as they are now, not with a fixed number: a margin lost or added
    // twice would show from the second round on.
    EXPECT_EQ(Form1->Width(), 5 + Form1->Memo1->Width() + Form1->Memo2->Width());
    // The pointer far from the strip hides it, so that the next round is a real reveal with a new
    // layout.
    TickAt(900, 300);
  }
}

struct WidthCase {
  const char* name;
  std::string longestLabel;
  std::string longestSizeText;
  int labelWidth;
  int sizeWidth;
};

class ColumnWidths : public StripFixture, public ::testing::WithParamInterface<WidthCase> {};

// Calls the layout directly with the two longest texts filled in by hand, so the width rules are
// tested without drives or a reveal. It is a free function because two suites with different cases
// share it.
void ExpectColumnWidths(const WidthCase& c) {
  RefreshScratch scratch;
  scratch.LongestLabel = c.longestLabel;
  scratch.LongestSizeText = c.longestSizeText;
  LayOutStrip(*Form1, {}, scratch, {});
  EXPECT_EQ(Form1->Memo1->Width(), c.labelWidth);
  EXPECT_EQ(Form1->Memo2->Width(), c.sizeWidth);
  EXPECT_EQ(Form1->Width(), 5 + c.labelWidth + c.sizeWidth);
}

TEST_P(ColumnWidths, ComeFromTheLongestTextsAtEightPixelsACharacter) { ExpectColumnWidths(GetParam()); }

// A label column is 8 pixels a character plus 16, but at least 88: 9 characters give exactly 88,
// 10 give 96 and 32 give 272. A size column is 8 pixels a character with no minimum, and gives
// back 6 for each space once there are three: "1 234 MB" has two spaces and stays at 64, while "1
// 234 567 MB" has three and goes from 96 to 78.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnWidths,
    ::testing::Values(WidthCase{"ShortLabelGetsTheMinimum", "SYSTEM", "1 234 MB", 88, 64},
                      WidthCase{"EmptyLabel", "", "", 88, 0},
                      WidthCase{"NineCharactersReachTheMinimum", "123456789", "12 MB", 88, 40},
                      WidthCase{"TenCharacters", "1234567890", "12 MB", 96, 40},
                      WidthCase{"ThirtyTwoCharacters", std::string(32, 'L'), "", 272, 0},
                      WidthCase{"TwoSpacesSaveNothing", "A", "1 234 MB", 88, 64},
                      WidthCase{"ThreeSpacesSaveEighteen", "A", "1 234 567 MB", 88, 96 - 18},
                      WidthCase{"FreeTotalFiveSpaces", "A", "1 234 / 4 095 MB", 88, 128 - 30},
                      WidthCase{"FreeTotalUsed", "A", "1 234 / 4 095 MB - 2 861 MB", 88, 216 - 6 * 9}),
    [](const auto& info) { return std::string(info.param.name); });

// The Linux program's texts are UTF-8; the Windows program's are single bytes in its code page.
class Utf8ColumnWidths : public ColumnWidths {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so these cases are not measured where
    // a character is one byte.
    if (ui::kProgramTextEncoding != ui::TextEncoding::Utf8) GTEST_SKIP() << "the program's texts are single bytes";
  }
};

TEST_P(Utf8ColumnWidths, CountTheRoomACharacterTakes) { ExpectColumnWidths(GetParam()); }

// Ten wide characters are 30 bytes but 20 columns, so 8 * 20 + 16 = 176. The accented label is 17
// bytes and 14 columns. Two literals are split after a hex escape because the escape takes in all
// the hex digits that follow: the D of "Disk" and the e of "es" would otherwise become part of the
// byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ColumnWidths,
    ::testing::Values(
                      // A wide character takes the room of two; its three UTF-8 bytes count for nothing.
                      WidthCase{"TenWideCharacters", "\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98\xE6\x95\xB0\xE6\x8D\xAE"
                                "\xE7\x9B\x98\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98\xE6\x95\xB0", "", 8 * 20 + 16, 0},
                      WidthCase{"AccentedLetters", "M\xC3\xBCsik \xC3\xA9t\xC3\xA9 2024", "", 8 * 14 + 16, 0},
                      WidthCase{"AnEmojiAndFourLetters", "\xF0\x9F\x92\xBE" "DiskDiskDisk", "", 8 * 14 + 16, 0},
                      // Bytes that are no UTF-8 are single-byte characters, as they always were.
                      WidthCase{"SingleByteText", "Donn\xE9" "es perso", "", 8 * 13 + 16, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, TheLongestLabelIsTheLabelAloneWithoutLetterOrPrefix) {
  host.AddDrive('C', DriveType::Fixed, "SHORT", kMB, kMB);
  host.AddDrive('D', DriveType::Remote, "A_LONGER_LABEL", kMB, kMB);  // 14 characters; "--D:" not counted
  SetView(0);
  Reveal(300);
  // 128 pixels. With "--D:" counted there would be 18 characters and 160 pixels.
  EXPECT_EQ(Form1->Memo1->Width(), 8 * 14 + 16);
}

// The longest label is the one that takes the most room, not the one with the most bytes.
TEST_F(LayoutTest, TheLongestLabelIsTheWidestNotTheOneWithTheMostBytes) {
  if (ui::kProgramTextEncoding != ui::TextEncoding::Utf8) GTEST_SKIP() << "the program's texts are single bytes";
  host.AddDrive('C', DriveType::Fixed, "ABCDEFGHIJKLM", kMB, kMB);                    // 13 columns, 13 bytes
  host.AddDrive('D', DriveType::Fixed, "\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98",
                kMB, kMB);  // six wide characters: 12 columns, 18 bytes
  SetView(1);
  Reveal(300);
  // 120 pixels, from the 13 columns of drive C. A choice by bytes would take drive D's 18 bytes
  // and give its 12 columns only 112, cutting the other label.
  EXPECT_EQ(Form1->Memo1->Width(), 8 * 13 + 16);
  EXPECT_EQ(Form1->Memo1->Lines()[1], "D:\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98");
}

// Equally long size texts can hold different numbers of spaces, and the last drive's counts.
TEST_F(LayoutTest, AmongEquallyLongSizeTextsTheLastDrivesWins) {
  host.AddDrive('C', DriveType::Fixed, "C", 1 * kMB, 4567 * kMB);   // "1 / 4 567 MB": 4 spaces
  host.AddDrive('D', DriveType::Fixed, "D", 123 * kMB, 456 * kMB);   // "123 / 456 MB": 3 spaces
  SetView(2);
  Reveal(300);
  // 96 - 18 = 78. If the first of the equal texts were kept, its four spaces would make the column
  // 72.
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 12 - 6 * 3);
}

struct PlacementCase {
  int pointerY;
  int stripHeight;
  int expectedTop;
};

class Placement : public StripFixture, public ::testing::WithParamInterface<PlacementCase> {};

// The fake screen: full-screen client height 570, caption buttons 18 high.
TEST_P(Placement, CentresOnThePointerWithinTheScreen) {
  const PlacementCase& c = GetParam();
  // Set directly, without a layout: the placement depends only on the strip's height, the
  // pointer's Y and the host's screen.
  Form1->SetHeight(c.stripHeight);
  PlaceStrip(*Form1, c.pointerY, host);
  EXPECT_EQ(Form1->Top(), c.expectedTop);
  EXPECT_EQ(Form1->Left(), 0);
}

// The top is the pointer's Y less half the height: 300 - 100 = 200, and 300 - 72 = 228 for a
// height of 145, the half rounded down. It is at least 1, which Y = 100 shows by giving 1 and not
// 0. At Y = 470 the bottom is exactly 570 and the strip stays centred at 370; one pixel lower it
// passes 570 and the top jumps to 570 - 200 + 18 + 2 = 390. The largest int must land there too,
// so the arithmetic may not overflow.
INSTANTIATE_TEST_SUITE_P(Cases, Placement,
                         ::testing::Values(PlacementCase{5, 200, 1}, PlacementCase{100, 200, 1},
                                           PlacementCase{101, 200, 1}, PlacementCase{300, 200, 200},
                                           PlacementCase{470, 200, 370}, PlacementCase{471, 200, 390},
                                           PlacementCase{560, 200, 390}, PlacementCase{300, 145, 228},
                                           PlacementCase{2147483647, 200, 390}));

TEST_F(LayoutTest, ARevealPlacesTheStripBesideThePointer) {
  AddExampleDrives();
  SetStatusLines(true, true, true);
  Reveal(560);
  EXPECT_EQ(Form1->Height(), 145);
  // The top depends on the height, so the layout has to set the height before the strip is placed.
  // Centred, it would be at 560 - 72 = 488 and end below 570, so the lower limit applies and gives
  // 445.
  EXPECT_EQ(Form1->Top(), 570 - 145 + 18 + 2);
}

// A machine with 64 GB: the memory line is "Mem(KB): 67 108 864/67 108 864", 30 characters, once
// the available figure has as many digits as the total. In a face as wide as the regular one
// (where the narrow face is missing) it is wider than the strip.
class StatusLineWidthTest : public StripFixture {
 protected:
  static constexpr std::uint64_t kMB = 1ull << 20;
  static constexpr int kWideCharacter = 6;
  // 165 pixels. "53 248 MB" has only two spaces, so its nine characters give the full 72.
  static constexpr int kUsualWidth = 5 + 88 + 8 * 9;  // the margin, "SYSTEM", "53 248 MB"
  // 196 pixels: the label's left edge at 8, 30 characters of 6, and 8 again on the right.
  static constexpr int kWidestMemoryLine = 8 + kWideCharacter * 30 + 8;

  void SetUp() override {
    AddExampleDrives();
    SetView(1);
    SetStatusLines(true, true, true);
    SetMemory(64 * 1024);
  }
  void SetMemory(std::uint64_t megabytes, std::uint64_t availableMegabytes) {
    // The two zeros are the page file's figures.
    host.memory = MemoryStatus{megabytes * kMB, availableMegabytes * kMB, 0, 0};
  }
  void SetMemory(std::uint64_t megabytes) { SetMemory(megabytes, megabytes); }
  // The reveal lays the strip out; the next tick on it fills the status lines.
  void RevealAndRest() {
    Reveal(300);
    TickAt(10, 300);
    // Fatal for this helper only: it returns from here, and the calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(Form1->Visible());
  }
  void ExpectHeadingAtTheRightEnd() {
    // Measured on Bevel1 and not on the form, because a floating form is 4 pixels wider than its
    // bevel.
    const int width = Form1->Bevel1->Width();
    EXPECT_EQ(Form1->Button1->Left(), width - 15);
    EXPECT_EQ(Form1->Button2->Left(), width - 30);
    EXPECT_EQ(Form1->CheckBox1->Left(), width - 45);
  }
};

TEST_F(StatusLineWidthTest, ALineWiderThanTheStripWidensItAndItsHeadingToTheLineAndTheSameMarginAgain) {
  widgets.characterWidth = kWideCharacter;
  RevealAndRest();
  ASSERT_EQ(Form1->Label2->Caption(), "Mem(KB): 67 108 864/67 108 864");
  EXPECT_EQ(Form1->Width(), kWidestMemoryLine);
  EXPECT_EQ(Form1->Bevel1->Width(), kWidestMemoryLine);
  EXPECT_EQ(Form1->Bevel2->Width(), kWidestMemoryLine);
  EXPECT_EQ(Form1->Memo1->Width(), 88);
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 9) << "the size column keeps its own rule";
  ExpectHeadingAtTheRightEnd();

  // Hides the strip so that it is laid out a second time. Starting from the widened 196 would let
  // the width grow with each reveal.
  TickAt(900, 300);
  RevealAndRest();
  EXPECT_EQ(Form1->Width(), kWidestMemoryLine) << "the next layout starts again from the margin and the columns";
}

// The layout runs on the reveal, a tick before the lines get their texts: it makes the room for
// the text they will show, so the strip never widens under the pointer.
TEST_F(StatusLineWidthTest, TheRevealMakesTheRoomBeforeTheLineIsWritten) {
  widgets.characterWidth = kWideCharacter;
  // 900 MB available is "921 600", three characters shorter than the total, and as it stands the
  // line would need only 178 pixels. The layout makes room for an available figure as long as the
  // total and so arrives at 196.
  SetMemory(64 * 1024, 900);
  Reveal(300);
  // The empty caption proves that the width did not come from a text already on the label.
  ASSERT_EQ(Form1->Label2->Caption(), "");
  EXPECT_EQ(Form1->Width(), kWidestMemoryLine);
  ExpectHeadingAtTheRightEnd();
}

TEST_F(StatusLineWidthTest, LinesThatFitLeaveTheWidthAsTheLayoutGivesIt) {
  RevealAndRest();
  // Guards the premise: at the fixture's own character width the line must be narrower than 165,
  // or the test would show nothing.
  ASSERT_LT(8 + widgets.characterWidth * 30 + 8, kUsualWidth);
  EXPECT_EQ(Form1->Width(), kUsualWidth);
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 9);
}

TEST_F(StatusLineWidthTest, AHiddenLineTakesNoRoom) {
  widgets.characterWidth = kWideCharacter;
  SetStatusLines(false, true, true);
  RevealAndRest();
  EXPECT_EQ(Form1->Width(), kUsualWidth);
}

TEST_F(StatusLineWidthTest, AFailedMemoryQueryMakesRoomForTheTextTheLineKeeps) {
  widgets.characterWidth = kWideCharacter;
  RevealAndRest();
  TickAt(900, 300);
  // The query now gives no figures. The label keeps its last text, so the layout has to measure
  // that text instead of a new one.
  host.memory.reset();
  Reveal(300);
  EXPECT_EQ(Form1->Width(), kWidestMemoryLine);
}

TEST_F(StatusLineWidthTest, TheStripNarrowsAgainAtTheNextLayoutOnceTheLineIsShorter) {
  widgets.characterWidth = kWideCharacter;
  RevealAndRest();
  ASSERT_GT(Form1->Width(), kUsualWidth);
  // 22 characters, which need 8 + 132 + 8 = 148 pixels and so fit into the usual 165.
  SetMemory(32);  // "Mem(KB): 32 768/32 768"
  TickAt(900, 300);
  RevealAndRest();
  EXPECT_EQ(Form1->Width(), kUsualWidth);
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 9);
  ExpectHeadingAtTheRightEnd();
}

TEST_F(StatusLineWidthTest, AWidenedStripFloatsFourPixelsWiderWithItsHeadingInsideTheFrame) {
  widgets.characterWidth = kWideCharacter;
  RevealAndRest();
  const int width = Form1->Width();
  Click(*Form1->CheckBox1);
  ASSERT_TRUE(Form1->Visible());
  // The tick counter wraps at 16, so 20 ticks pass through each of its values, whichever one does
  // the work.
  for (int tick = 0; tick < 20; ++tick) TickAt(600, 500);
  EXPECT_EQ(Form1->Width(), width + 4);
  EXPECT_EQ(Form1->Bevel1->Width(), width);
  ExpectHeadingAtTheRightEnd();
}

// While floating the strip is never laid out, so nothing resizes it: not a longer memory text,
// not even a total that grew (memory added to a virtual machine).
TEST_F(StatusLineWidthTest, AFloatingStripKeepsItsSizeWhateverItsLinesShow) {
  widgets.characterWidth = kWideCharacter;
  // The reveal sees a total of 32 MB, so the strip starts out with no room for the far longer
  // figures that follow.
  SetMemory(32, 16);
  RevealAndRest();
  Click(*Form1->CheckBox1);
  const ui::TRect floated = Form1->BoundsRect();
  const std::uint64_t available[] = {900, 60 * 1024, 1024 * 1024, 5};
  for (int tick = 0; tick < 40; ++tick) {
    SetMemory(1024 * 1024, available[tick % 4]);
    TickAt(600, 500);
    ASSERT_EQ(Form1->BoundsRect(), floated) << "tick " << tick << ": " << Form1->Label2->Caption();
  }
  // The last tick is 39, and 39 % 4 = 3 picks 5 MB, which is 5 120 KB.
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 5 120/1 073 741 824") << "the line is still refreshed";
}

TEST_F(StatusLineWidthTest, WithNoViewTheSizeColumnStaysZeroWideAndEmptyWhileTheStripIsShown) {
  widgets.characterWidth = kWideCharacter;
  SetView(0);
  Reveal(300);
  // More than one full round of the 16-step counter, so a refresh of the table or the lines during
  // any of its steps is included.
  for (int tick = 0; tick < 30; ++tick) {
    TickAt(10, 300);
    ASSERT_TRUE(Form1->Visible());
    ASSERT_EQ(Form1->Memo2->Width(), 0) << "tick " << tick << ": the total would show";
  }
  EXPECT_EQ(Form1->Memo1->Width(), 88);
  // The memory line still widens the strip to 196, but the extra room is not given to the size
  // column, where it would uncover the total.
  EXPECT_EQ(Form1->Width(), kWidestMemoryLine);
  ExpectHeadingAtTheRightEnd();
}

// Docked and shown, each line's text changes from tick to tick while the width stays what the
// reveal made it, wide enough for every text the line shows.
struct ChangingLineCase {
  const char* name;
  bool memory, pageFile, timeDate;
  // Sets the host's figures for a tick. It is called with 0 before the reveal, so tick 0 is the
  // state the width is worked out from.
  std::function<void(FakeHost&, int tick)> change;
  std::string timeFormat = "h:mm:ss";
};

class ChangingLines : public StatusLineWidthTest, public ::testing::WithParamInterface<ChangingLineCase> {};

TEST_P(ChangingLines, LeaveTheDockedWidthAsTheRevealMadeIt) {
  const ChangingLineCase& c = GetParam();
  const std::string timeFormat = ui::FormatSettings.LongTimeFormat;
  ui::FormatSettings.LongTimeFormat = c.timeFormat;
  // Restores the global time format through a destructor, because a failed ASSERT in the loop
  // returns from the test early and later tests would inherit the case's format.
  const struct Restore {
    std::string format;
    ~Restore() { ui::FormatSettings.LongTimeFormat = format; }
  } restore{timeFormat};
  widgets.characterWidth = 8;
  SetStatusLines(c.memory, c.pageFile, c.timeDate);
  c.change(host, 0);
  Reveal(300);
  const int width = Form1->Width();
  const int buttonLeft = Form1->Button1->Left();
  int widest = 0;
  for (int tick = 1; tick <= 30; ++tick) {
    // Must come before the tick, which reads the host's figures to write the lines.
    c.change(host, tick);
    TickAt(10, 300);
    ASSERT_TRUE(Form1->Visible());
    ASSERT_EQ(Form1->Width(), width) << "tick " << tick;
    ASSERT_EQ(Form1->Button1->Left(), buttonLeft) << "tick " << tick;
    for (const ui::TLabel* line : {Form1->Label2, Form1->Label3, Form1->Label4}) {
      // The room a shown line needs is its text with 8 pixels on both sides. Hidden lines are left
      // out, as the layout leaves them out.
      if (line->Visible()) widest = std::max(widest, 8 + line->TextWidth() + 8);
    }
  }
  // At least, not exactly: the reveal may reserve room for a longer text than these ticks bring
  // up.
  EXPECT_GE(width, widest) << "a line was cut";
  EXPECT_EQ(Form1->Memo2->Width(), 8 * 9);
}

constexpr std::uint64_t kGB = 1ull << 30;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangingLines,
    ::testing::Values(ChangingLineCase{"MemoryAvailable", true, false, false,
                                       [](FakeHost& host, int tick) {
                                         // Tick 0 reveals with 900 MB, the shortest of the three
                                         // texts. Tick 1 brings 60 GB, "62 914 560" in KB, which
                                         // is as long as the total.
                                         const std::uint64_t available[] = {900 << 20, 60 * kGB, 9 * kGB};
                                         host.memory = MemoryStatus{64 * kGB, available[tick % 3], 0, 0};
                                       }},
                      ChangingLineCase{"PageFileInUse", false, true, false,
                                       [](FakeHost& host, int tick) {
                                         // The field holds what is free, so the amount in use runs
                                         // the other way: 5 MB at the reveal, then the whole 16 GB
                                         // at tick 1, then half.
                                         const std::uint64_t free[] = {16 * kGB - (5 << 20), 0, 8 * kGB};
                                         host.memory = MemoryStatus{kGB, kGB, 16 * kGB, free[tick % 3]};
                                       }},
                      ChangingLineCase{"ClockPastNine", false, false, true,
                                       [](FakeHost& host, int tick) {
                                         // Ticks 0 to 9 run from 9:59:50 to 9:59:59, and from tick
                                         // 10 the hour has two digits. The text grows by a
                                         // character while the strip is shown, so the reveal must
                                         // already have made room for it.
                                         host.now = LocalDateTime{2026, 12, 31, 9, 59, 50};
                                         host.now.Second += tick % 10;
                                         if (tick >= 10) host.now = LocalDateTime{2026, 12, 31, 10, 0, tick % 60};
                                       }},
                      // On a twelve-hour clock "11:59:59 PM" and "12:00:00 AM" are as long, and
                      // "9/9/26" becomes "9/10/26" at midnight, while the strip is shown.
                      ChangingLineCase{"ClockPastMidnight", false, false, true,
                                       [](FakeHost& host, int tick) {
                                         // The reveal happens with a one-digit day. From tick 10
                                         // the date is the 10th, one character longer, and the
                                         // seconds carry on from 10.
                                         host.now = LocalDateTime{2026, 9, 9, 23, 59, 50};
                                         host.now.Second += tick % 10;
                                         if (tick >= 10) host.now = LocalDateTime{2026, 9, 10, 0, 0, tick % 60};
                                       },
                                       "h:mm:ss AMPM"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marqel::test
