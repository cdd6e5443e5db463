// The strip's heading row: floating and docking through the check box, "?" and "X".
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

// Switches the strip between docked and floating with clicks, drags and direct check box changes,
// then checks its bounds, styles and visibility. Most tests start from ShowDocked, which sets the
// bounds itself instead of going through a reveal, so the expected sizes depend on neither drives
// nor layout. ExpectDocked checks only the box and the two styles; visibility and bounds differ
// between the ways of docking and stay with each test.
class ModesTest : public StripFixture {
 protected:
  // A revealed docked strip 150 x 120 at top 300.
  void ShowDocked() {
    Form1->SetBounds({0, 300, 150, 120});
    Form1->SetVisible(true);
  }
  void ExpectDocked() {
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    EXPECT_EQ(Form1->BorderStyle(), ui::TBorderStyle::bsNone);
    EXPECT_EQ(Form1->FormStyle(), ui::TFormStyle::fsNormal);
  }
};

TEST_F(ModesTest, CheckingTheBoxFloatsTheStripWhereItStoodFourWiderAndSixteenHigher) {
  ShowDocked();
  Click(*Form1->CheckBox1);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 300, 154, 136}));
  EXPECT_EQ(Form1->BorderStyle(), ui::TBorderStyle::bsToolWindow);
  EXPECT_EQ(Form1->FormStyle(), ui::TFormStyle::fsStayOnTop);
  EXPECT_EQ(Form1->Caption(), " ");
}

TEST_F(ModesTest, UncheckingDocksTheStripHiddenWithItsDockedSizeAndKeepsTheBlankCaption) {
  ShowDocked();
  Click(*Form1->CheckBox1);
  Click(*Form1->CheckBox1);
  EXPECT_FALSE(Form1->Visible()) << "docking never shows the strip";
  // The round trip has to cancel out, 154 x 136 back to 150 x 120, or the strip would grow with
  // each switch.
  EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 300, 150, 120}));
  ExpectDocked();
  EXPECT_EQ(Form1->Caption(), " ");
}

TEST_F(ModesTest, AFloatingStripDraggedAwayDocksAtTheLeftEdgeAndTheNextRevealPlacesIt) {
  AddExampleDrives();
  Reveal(300);
  Click(*Form1->CheckBox1);
  Drag(*Form1, 400, 50);
  ASSERT_EQ(Form1->Left(), 400);
  Click(*Form1->CheckBox1);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(Form1->Left(), 0);
  // Docking resets only the left edge; the dragged top of 50 stays until a reveal places the strip
  // anew.
  EXPECT_EQ(Form1->Top(), 50);
  Reveal(400);
  // The reveal centres the strip on the pointer, with the half height rounded down by integer
  // division.
  EXPECT_EQ(Form1->Top(), 400 - Form1->Height() / 2);
  EXPECT_EQ(Form1->Left(), 0);
}

TEST_F(ModesTest, TheQuestionMarkOnADockedStripOpensThePreferencesAndHidesTheStripUnchanged) {
  ShowDocked();
  int checkBoxClicks = 0;
  // The original handler is copied and still called from the counter, so a click on the box would
  // keep its normal effect while being counted.
  auto handler = Form1->CheckBox1->OnClick;
  Form1->CheckBox1->OnClick = [&](ui::TObject* sender) {
    ++checkBoxClicks;
    handler(sender);
  };
  Click(*Form1->Button2);
  EXPECT_TRUE(Form2->Visible());
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 300, 150, 120}));
  ExpectDocked();
  EXPECT_EQ(checkBoxClicks, 0);
}

TEST_F(ModesTest, TheQuestionMarkOnAFloatingStripDocksItHidden) {
  ShowDocked();
  Click(*Form1->CheckBox1);
  Drag(*Form1, 400, 50);
  Click(*Form1->Button2);
  EXPECT_TRUE(Form2->Visible());
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 50, 150, 120}));
  ExpectDocked();
}

TEST_F(ModesTest, WhileThePreferencesAreOpenTheEdgeRevealsNothingAndAfterwardsItDoes) {
  AddExampleDrives();
  ShowDocked();
  Click(*Form1->Button2);
  // This position reveals a hidden docked strip, as the second tick below shows, so only the open
  // preferences can hold it back here.
  TickAt(0, 300);
  EXPECT_FALSE(Form1->Visible());
  Click(*Form2->Button1);
  ASSERT_FALSE(Form2->Visible());
  TickAt(0, 300);
  EXPECT_TRUE(Form1->Visible());
}

// The mode follows the border style, so a box set from code switches it just as a click does.
TEST_F(ModesTest, TheBoxSetFromCodeSwitchesTheModeAsAClickDoes) {
  ShowDocked();
  Form1->CheckBox1->SetChecked(true);
  EXPECT_EQ(Form1->BorderStyle(), ui::TBorderStyle::bsToolWindow);
  EXPECT_TRUE(Form1->Visible());
  Form1->CheckBox1->SetChecked(false);
  ExpectDocked();
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(ModesTest, XEndsTheProgramInEitherMode) {
  ShowDocked();
  Click(*Form1->CheckBox1);
  Click(*Form1->Button1);
  EXPECT_TRUE(application.Terminated());
}

TEST_F(ModesTest, TheFloatingStripsCloseBoxEndsTheProgram) {
  ShowDocked();
  Click(*Form1->CheckBox1);
  RequestClose(*Form1);
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace marqel::test
