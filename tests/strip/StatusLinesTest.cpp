// The memory, page-file and time lines of a shown strip.
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

// Each test starts with a docked strip already shown and all three lines on. The reveal lays the
// lines out but leaves their captions unfilled, so a test needs a StatusTick before it reads any
// text.
class StatusLinesTest : public StripFixture {
 protected:
  void SetUp() override {
    // The figures are total and available memory, then total and available page file.
    host.memory = MemoryStatus{32 * kMB, 12 * kMB, 3072 * kMB, 1024 * kMB};
    // The single-digit month, day, minute and second show whether the formats pad with zeros.
    host.now = {2026, 3, 7, 14, 5, 9};
    // These settings are global; the base fixture's destructor resets them, so a test may change
    // them freely.
    ui::FormatSettings.LongTimeFormat = "hh:mm:ss";
    ui::FormatSettings.ShortDateFormat = "dd.mm.yyyy";
    SetStatusLines(true, true, true);
    Reveal(300);
    host.memoryQueries = 0;  // the reveal's layout asked once, for the lines' widest texts
  }
  // A tick with the pointer resting on the shown strip.
  void StatusTick() {
    // The point must lie inside the strip, which the reveal at y 300 centred on that height; a
    // pointer outside would hide it instead of refreshing the lines.
    TickAt(10, 300);
    ASSERT_TRUE(Form1->Visible());
  }
};

TEST_F(StatusLinesTest, ShowMemoryInKilobytesThePageFileInMegabytesAndTheLocalTime) {
  StatusTick();
  // The memory line gives the available figure, 12 * 1024 = 12 288 KB, before the total.
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 12 288/32 768");
  // The page-file line gives what is in use, 3072 - 1024 = 2 048 MB, not what is available.
  EXPECT_EQ(Form1->Label3->Caption(), "Page(MB): 2 048 / 3 072");
  EXPECT_EQ(Form1->Label4->Caption(), "T: 14:05:09  D: 07.03.2026");
}

TEST_F(StatusLinesTest, TheTimeFollowsTheLocalesTwelveHourClock) {
  // Changed after the reveal, so the tick has to read the settings afresh: hour 14 becomes 2 with
  // the PM string.
  ui::FormatSettings.LongTimeFormat = "h:mm:ss AMPM";
  ui::FormatSettings.TimePMString = "p.m.";
  ui::FormatSettings.ShortDateFormat = "m/d/yy";
  StatusTick();
  EXPECT_EQ(Form1->Label4->Caption(), "T: 2:05:09 p.m.  D: 3/7/26");
}

TEST_F(StatusLinesTest, EveryTickQueriesTheMemoryOnceAndFollowsTheClock) {
  StatusTick();
  host.now.Second = 10;
  host.memory->AvailPhys = 16 * kMB;
  StatusTick();
  EXPECT_EQ(host.memoryQueries, 2);
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 16 384/32 768");
  EXPECT_EQ(Form1->Label4->Caption(), "T: 14:05:10  D: 07.03.2026");
}

struct SwitchCase {
  const char* name;
  bool memory, pageFile, timeDate;
};

class StatusLineSwitchesTest : public StatusLinesTest, public ::testing::WithParamInterface<SwitchCase> {};

// A line switched off keeps its last text; the layout alone decides whether it is shown.
TEST_P(StatusLineSwitchesTest, ALineThatIsOffKeepsItsLastText) {
  const SwitchCase& c = GetParam();
  StatusTick();
  const std::string before[] = {Form1->Label2->Caption(), Form1->Label3->Caption(), Form1->Label4->Caption()};
  SetStatusLines(c.memory, c.pageFile, c.timeDate);
  // Every line's text has to differ from the first tick's. The page file in use is 2 048 MB again,
  // so only its total, 4 096 against 3 072, tells the two apart.
  host.memory = MemoryStatus{64 * kMB, 48 * kMB, 4096 * kMB, 2048 * kMB};
  host.now.Minute = 59;
  StatusTick();
  EXPECT_EQ(Form1->Label2->Caption() == before[0], !c.memory);
  EXPECT_EQ(Form1->Label3->Caption() == before[1], !c.pageFile);
  EXPECT_EQ(Form1->Label4->Caption() == before[2], !c.timeDate);
  EXPECT_TRUE(Form1->Label2->Visible() && Form1->Label3->Visible() && Form1->Label4->Visible())
      << "visibility changes only with the next docked layout";
  EXPECT_EQ(host.memoryQueries, 2) << "the memory is queried even with every line off";
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusLineSwitchesTest,
                         ::testing::Values(SwitchCase{"AllOff", false, false, false},
                                           SwitchCase{"MemoryOnly", true, false, false},
                                           SwitchCase{"PageFileOnly", false, true, false},
                                           SwitchCase{"TimeOnly", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusLinesTest, AFailedMemoryQueryKeepsTheMemoryLinesAndStillShowsTheTime) {
  StatusTick();
  // An empty optional makes the host's memory query fail.
  host.memory.reset();
  host.now.Hour = 15;
  StatusTick();
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 12 288/32 768");
  EXPECT_EQ(Form1->Label3->Caption(), "Page(MB): 2 048 / 3 072");
  EXPECT_EQ(Form1->Label4->Caption(), "T: 15:05:09  D: 07.03.2026");
}

TEST_F(StatusLinesTest, MemoryBeyondFourGigabytesIsShownInFull) {
  // These byte counts exceed 32 bits: 40 * 1024 * 1024 = 41 943 040 KB available, and (80 - 30) *
  // 1024 = 51 200 MB of page file in use.
  host.memory = MemoryStatus{64 * 1024 * kMB, 40 * 1024 * kMB, 80 * 1024 * kMB, 30 * 1024 * kMB};
  StatusTick();
  EXPECT_EQ(Form1->Label2->Caption(), "Mem(KB): 41 943 040/67 108 864");
  EXPECT_EQ(Form1->Label3->Caption(), "Page(MB): 51 200 / 81 920");
}

TEST_F(StatusLinesTest, MoreAvailableThanTotalPageFileShowsANegativeFigureRatherThanAWrappedOne) {
  // 1024 - 1030 = -6, which an unsigned subtraction would turn into a huge number.
  host.memory = MemoryStatus{32 * kMB, 12 * kMB, 1024 * kMB, 1030 * kMB};
  StatusTick();
  EXPECT_EQ(Form1->Label3->Caption(), "Page(MB): -6 / 1 024");
}

}  // namespace
}  // namespace marqel::test
