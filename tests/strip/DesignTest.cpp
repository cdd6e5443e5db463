// The strip as designed, before any tick: what start-up and the layout build on.
#include <gtest/gtest.h>

#include "StripFixture.h"

namespace marqel::test {
namespace {

using DesignTest = StripFixture;

// Bounds are left, top, width and height: Button1 starts at 130 and is 15 wide, so it ends at the
// strip's width of 145. The list follows the order of Controls(), so inserting or moving a control
// in the strip means changing the same place here. Bevels and labels have tab order -1.
TEST_F(DesignTest, TheControlsAreCreatedInPaintingOrderWithTheirBoundsCaptionsAndTabOrder) {
  struct Expected {
    std::string name;
    ui::TRect bounds;
    std::string caption;
    int tabOrder;
  };
  const std::vector<Expected> expected = {
      {"Bevel1", {0, 0, 145, 201}, "", -1},      {"Bevel2", {1, 16, 144, 49}, "", -1},
      {"Label2", {8, 16, 3, 15}, "", -1},        {"Label3", {8, 32, 3, 15}, "", -1},
      {"Label1", {8, 1, 41, 13}, "Marqel", -1},  {"Label4", {8, 48, 3, 15}, "", -1},
      {"Button1", {130, 1, 15, 15}, "X", 2},     {"Button2", {114, 1, 15, 15}, "?", 1},
      {"Memo2", {96, 64, 47, 129}, "", 3},       {"Memo1", {2, 64, 93, 129}, "", 4},
      {"CheckBox1", {101, 1, 15, 15}, "", 0},
  };
  const auto& controls = Form1->Controls();
  // The loop indexes controls by the expected count, so a shorter list has to end the test here.
  ASSERT_EQ(controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(controls[i]->Name(), expected[i].name);
    EXPECT_EQ(controls[i]->BoundsRect(), expected[i].bounds);
    EXPECT_EQ(controls[i]->Caption(), expected[i].caption);
    EXPECT_EQ(controls[i]->TabOrder(), expected[i].tabOrder);
  }
}

// The orders are CheckBox1 0, Button2 1 and Button1 2. Memo2 and Memo1 hold 3 and 4 but have
// TabStop off, so the fourth press wraps round to the check box instead of reaching a column.
TEST_F(DesignTest, TabGoesFromTheCheckBoxToQuestionMarkToX) {
  const std::vector<ui::TControl*> expected{Form1->CheckBox1, Form1->Button2, Form1->Button1};
  EXPECT_EQ(ui::TabStops(*Form1), expected) << "the columns are no stops";
  EXPECT_EQ(PressTab(*Form1), Form1->CheckBox1);
  EXPECT_EQ(PressTab(*Form1), Form1->Button2);
  EXPECT_EQ(PressTab(*Form1), Form1->Button1);
  EXPECT_EQ(PressTab(*Form1), Form1->CheckBox1);
}

TEST_F(DesignTest, TheStripIsABorderlessMainWindowThatShowsWithoutTakingTheFocus) {
  EXPECT_EQ(application.MainForm(), Form1);
  EXPECT_EQ(Form1->BorderStyle(), ui::TBorderStyle::bsNone);
  EXPECT_EQ(Form1->FormStyle(), ui::TFormStyle::fsNormal);
  EXPECT_FALSE(Form1->ActivateOnShow());
  EXPECT_EQ(Form1->Caption(), "");
  // The height is 0 until a reveal lays the strip out from its rows and status lines.
  EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 118, 145, 0})) << "as the creation handler leaves it";
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  EXPECT_EQ(Form1->Timer1->Interval(), 100u);
  EXPECT_TRUE(Form1->Timer1->Enabled());
}

TEST_F(DesignTest, TheColumnsAreReadOnlyFixedPitchSilverAndOutOfTheTabOrder) {
  for (ui::TMemo* column : {Form1->Memo1, Form1->Memo2}) {
    SCOPED_TRACE(column->Name());
    EXPECT_EQ(column->Font().Pitch, ui::TFontPitch::fpFixed);
    EXPECT_EQ(column->Font().Charset, ui::TFontCharset::EastEurope);
    EXPECT_EQ(column->Font().Height, -11);
    EXPECT_EQ(column->Color(), ui::TColor::clSilver);
    EXPECT_TRUE(column->ReadOnly());
    EXPECT_FALSE(column->WordWrap());
    EXPECT_FALSE(column->TabStop());
    EXPECT_EQ(column->Cursor(), ui::TCursor::crArrow);
  }
  EXPECT_EQ(Form1->Memo1->Alignment(), ui::TAlignment::taLeftJustify);
  // Right alignment puts the "MB" endings of the size rows under each other.
  EXPECT_EQ(Form1->Memo2->Alignment(), ui::TAlignment::taRightJustify);
}

TEST_F(DesignTest, TheHeadingIsBoldAndFixedTheStatusLinesNarrowAndTransparent) {
  EXPECT_TRUE(Form1->Label1->Font().Bold);
  EXPECT_FALSE(Form1->Label1->AutoSize());
  EXPECT_FALSE(Form1->Label1->Transparent());
  for (ui::TButton* button : {Form1->Button1, Form1->Button2}) EXPECT_TRUE(button->Font().Bold);
  for (ui::TLabel* line : {Form1->Label2, Form1->Label3, Form1->Label4}) {
    SCOPED_TRACE(line->Name());
    EXPECT_EQ(line->Font().Name, "Arial Narrow");
    EXPECT_EQ(line->Font().Color, ui::TColor::clBlack);
    EXPECT_TRUE(line->Transparent());
    EXPECT_TRUE(line->AutoSize());
  }
  EXPECT_EQ(Form1->CheckBox1->Font(), Form1->Font()) << "the check box takes the window's font";
}

// One strip per process: a new strip starts the unit's counter and Tivrel's memory afresh.
TEST_F(DesignTest, BuildingTheStripResetsTheTickCounterAndTivrelsState) {
  // One tick brings the counter to 1, and the two Tivrel fields get values other than their
  // defaults; otherwise the checks after the second construction would pass even if nothing was
  // reset.
  TickAt(500, 300);
  ASSERT_EQ(PhaseCounter, 1);
  TivrelState.SensitivityValue = 5;
  TivrelState.ShiftValue = "3";
  // PhaseCounter and TivrelState live outside the form object, so constructing a second form
  // changes what the first one uses too.
  TForm1 another(nullptr);
  EXPECT_EQ(PhaseCounter, 0);
  EXPECT_EQ(TivrelState.SensitivityValue, 0);
  EXPECT_EQ(TivrelState.ShiftValue, "");
}

}  // namespace
}  // namespace marqel::test
