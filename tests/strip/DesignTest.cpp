// The strip as designed, before any tick: what start-up and the layout build on.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "StripFixture.h"

namespace marqel::test {
namespace {

using DesignTest = StripFixture;

// The list is compared by index with Form1->Controls(), so a control created in another place
// fails here even if its own properties are unchanged. Bounds are left, top, width and height:
// Button1 at {130, 1, 15, 15} ends at 145, the right edge of Bevel1.
TEST_F(DesignTest, TheControlsAreCreatedInPaintingOrderWithTheirBoundsCaptionsAndTabOrder) {
  struct Expected {
    std::string name;
    ui::TRect bounds;
    std::string caption;
    int tabOrder;
  };
  // Bevels and labels carry -1 because they have no place in the tab order. The memos do have
  // places, 3 and 4, so what keeps Tab out of them is their TabStop being false, not this number.
  const std::vector<Expected> expected = {
      {"Bevel1", {0, 0, 145, 201}, "", -1},      {"Bevel2", {1, 16, 144, 49}, "", -1},
      {"Label2", {8, 16, 3, 15}, "", -1},        {"Label3", {8, 32, 3, 15}, "", -1},
      {"Label1", {8, 1, 41, 13}, "Marqel", -1},  {"Label4", {8, 48, 3, 15}, "", -1},
      {"Button1", {130, 1, 15, 15}, "X", 2},     {"Button2", {114, 1, 15, 15}, "?", 1},
      {"Memo2", {96, 64, 47, 129}, "", 3},       {"Memo1", {2, 64, 93, 129}, "", 4},
      {"CheckBox1", {101, 1, 15, 15}, "", 0},
  };
  const auto& controls = Form1->Controls();
  // Fatal, because the loop indexes controls by the size of expected and would read past the end
  // of a shorter list.
  ASSERT_EQ(controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The checks below are the same for each control, so the trace is what tells which one failed.
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(controls[i]->Name(), expected[i].name);
    EXPECT_EQ(controls[i]->BoundsRect(), expected[i].bounds);
    EXPECT_EQ(controls[i]->Caption(), expected[i].caption);
    EXPECT_EQ(controls[i]->TabOrder(), expected[i].tabOrder);
  }
}

TEST_F(DesignTest, TabGoesFromTheCheckBoxToQuestionMarkToX) {
  // Tab orders 0, 1 and 2. Button2 precedes Button1 although it is created after it: Tab follows
  // the tab order, not the painting order.
  const std::vector<ui::TControl*> expected{Form1->CheckBox1, Form1->Button2, Form1->Button1};
  EXPECT_EQ(ui::TabStops(*Form1), expected) << "the columns are no stops";
  EXPECT_EQ(PressTab(*Form1), Form1->CheckBox1);
  EXPECT_EQ(PressTab(*Form1), Form1->Button2);
  EXPECT_EQ(PressTab(*Form1), Form1->Button1);
  // A fourth press starts again at the first stop, so the order is a ring and the focus does not
  // run on into the columns.
  EXPECT_EQ(PressTab(*Form1), Form1->CheckBox1);
}

// One property of the strip as designed: what it is, whether it has its designed value, and both
// values as text for the failure message.
struct DesignedProperty {
  std::string what;
  // Decided while the property is built, so a later change to the strip does not alter the result.
  bool holds;
  // Kept as text, not as values, so that properties of different types fit into one vector.
  std::string expected;
  std::string actual;
};

// T is deduced from actual alone, since std::type_identity_t takes expected out of deduction. The
// expected value then converts to the property's own type: "" becomes a string for a caption and
// {0, 118, 145, 0} a rectangle for the bounds. With a plain const T& the two arguments could
// deduce different types and the call would not compile.
template <typename T>
DesignedProperty Designed(std::string what, const T& actual, const std::type_identity_t<T>& expected) {
  return {std::move(what), actual == expected, ::testing::PrintToString(expected), ::testing::PrintToString(actual)};
}

// The strip is a borderless main window that shows without taking the focus; its columns are
// read-only, fixed-pitch, silver and out of the tab order; its heading and buttons are bold, its
// status lines narrow and transparent.
TEST_F(DesignTest, TheFormAndItsControlsHaveTheirDesignedProperties) {
  std::vector<DesignedProperty> properties = {
      Designed("the application's main form", application.MainForm(), Form1),
      Designed("Form1 border style", Form1->BorderStyle(), ui::TBorderStyle::bsNone),
      Designed("Form1 form style", Form1->FormStyle(), ui::TFormStyle::fsNormal),
      Designed("Form1 activates on show", Form1->ActivateOnShow(), false),
      Designed("Form1 caption", Form1->Caption(), ""),
      Designed("Form1 bounds, as the creation handler leaves them", Form1->BoundsRect(), {0, 118, 145, 0}),
      Designed("CheckBox1 checked", Form1->CheckBox1->Checked(), false),
      Designed("CheckBox1 font, the window's", Form1->CheckBox1->Font(), Form1->Font()),
      Designed("Timer1 interval", Form1->Timer1->Interval(), 100u),
      Designed("Timer1 enabled", Form1->Timer1->Enabled(), true),
      Designed("Memo1 alignment", Form1->Memo1->Alignment(), ui::TAlignment::taLeftJustify),
      Designed("Memo2 alignment", Form1->Memo2->Alignment(), ui::TAlignment::taRightJustify),
      Designed("Label1 bold", Form1->Label1->Font().Bold, true),
      Designed("Label1 auto size", Form1->Label1->AutoSize(), false),
      Designed("Label1 transparent", Form1->Label1->Transparent(), false),
      Designed("Button1 bold", Form1->Button1->Font().Bold, true),
      Designed("Button2 bold", Form1->Button2->Font().Bold, true),
  };
  // The alignments stand in the list above because they are the one thing here in which the two
  // columns differ.
  for (ui::TMemo* column : {Form1->Memo1, Form1->Memo2}) {
    const std::string name = column->Name();
    properties.insert(properties.end(), {
        Designed(name + " font pitch", column->Font().Pitch, ui::TFontPitch::fpFixed),
        Designed(name + " font charset", column->Font().Charset, ui::TFontCharset::EastEurope),
        Designed(name + " font height", column->Font().Height, -11),
        Designed(name + " colour", column->Color(), ui::TColor::clSilver),
        Designed(name + " read-only", column->ReadOnly(), true),
        Designed(name + " word wrap", column->WordWrap(), false),
        Designed(name + " tab stop", column->TabStop(), false),
        Designed(name + " cursor", column->Cursor(), ui::TCursor::crArrow),
    });
  }
  for (ui::TLabel* line : {Form1->Label2, Form1->Label3, Form1->Label4}) {
    const std::string name = line->Name();
    properties.insert(properties.end(), {
        Designed(name + " font name", line->Font().Name, "Arial Narrow"),
        Designed(name + " font colour", line->Font().Color, ui::TColor::clBlack),
        Designed(name + " transparent", line->Transparent(), true),
        Designed(name + " auto size", line->AutoSize(), true),
    });
  }
  // The check is not fatal, so one run reports every property that is off.
  for (const DesignedProperty& property : properties) {
    EXPECT_TRUE(property.holds) << property.what << ": expected " << property.expected << ", got " << property.actual;
  }
}

// One strip per process: a new strip starts the unit's counter and Tivrel's memory afresh.
TEST_F(DesignTest, BuildingTheStripResetsTheTickCounterAndTivrelsState) {
  // One tick takes the counter from 0 to 1, so that the reset below has something to undo.
  TickAt(500, 300);
  ASSERT_EQ(PhaseCounter, 1);
  TivrelState.SensitivityValue = 5;
  TivrelState.ShiftValue = std::string("3");
  // Construction alone must do the reset, so no tick follows. The counter and TivrelState are
  // shared by all strips in the process: building this one also resets them for the fixture's
  // strip.
  TForm1 another(nullptr);
  EXPECT_EQ(PhaseCounter, 0);
  EXPECT_EQ(TivrelState.SensitivityValue, 0);
  EXPECT_EQ(TivrelState.ShiftValue, "");
}

}  // namespace
}  // namespace marqel::test
