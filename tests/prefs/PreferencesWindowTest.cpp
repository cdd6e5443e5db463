// The preferences window on null peers: its design, the bevel rule, and what the user does in it.
#include "PreferencesFixture.h"
#include "Version.h"

namespace marqel::test {
namespace {

// Each test gets a freshly created preferences window on null peers over a scripted registry,
// because the set-up hook creates it before the test body runs. The tests then act as a user
// would, with clicks, typing, pasting, Tab and arrow keys, and read the result from the controls
// or from what the registry has stored. Design tables and the sizing rule run as parameterized
// cases on classes derived from this one, so each row also starts from its own new window. Tests
// about sizing or saving show the window first, since the sizing happens on showing and the saving
// on OK.
class PreferencesWindowTest : public PreferencesFixture {
 protected:
  void SetUp() override { CreateWindow(); }
};

// One row of the design table. Bounds read left, top, width, height and are relative to the
// parent, so controls inside a group start again near 0. The tab order likewise counts from 0
// within each parent, and -1 marks a control that has no place in it.
struct DesignCase {
  const char* name;
  const char* parent;
  ui::TRect bounds;
  const char* caption;  // nullptr: not checked (the about texts, the spin edits' values)
  int tabOrder;
};

// GoogleTest prints a parameter through this operator, so a failing row is reported by its
// control's name.
std::ostream& operator<<(std::ostream& out, const DesignCase& c) { return out << c.name; }

class ControlDesign : public PreferencesWindowTest, public ::testing::WithParamInterface<DesignCase> {};

// Looks at the window's own controls and one level below them, which is as deep as the design
// nests. A control placed deeper would not be found and gives nullptr, as does an unknown name.
ui::TControl* ControlNamed(const std::string& name) {
  for (ui::TControl* control : Form2->Controls()) {
    if (control->Name() == name) return control;
    for (ui::TControl* child : control->Controls()) {
      if (child->Name() == name) return child;
    }
  }
  return nullptr;
}

TEST_P(ControlDesign, IsAsDesigned) {
  const DesignCase& c = GetParam();
  ui::TControl* control = ControlNamed(c.name);
  // Must be fatal, since every check after it dereferences the pointer.
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Parent()->Name(), c.parent);
  EXPECT_EQ(control->BoundsRect(), c.bounds);
  if (c.caption != nullptr) {
    EXPECT_EQ(control->Caption(), c.caption);
  }
  EXPECT_EQ(control->TabOrder(), c.tabOrder);
  EXPECT_EQ(control->Font(), ui::TFont{}) << "every control uses the window's MS Sans Serif, 11 pixels";
}

// The radio buttons are children of GroupBox2, not of RadioGroup1, which only surrounds them: it
// spans 24 to 97 from top to bottom, and the buttons lie between 40 and 89. Moving them into the
// frame would change their parent, bounds and tab order together.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlDesign,
    ::testing::Values(DesignCase{"Bevel1", "Form2", {2, 2, 223, 279}, "", -1},
                      DesignCase{"Label1", "Form2", {30, 224, 155, 13}, nullptr, -1},
                      DesignCase{"Button1", "Form2", {147, 152, 62, 49}, "OK", 0},
                      DesignCase{"Edit1", "Form2", {55, 240, 105, 17}, nullptr, 1},
                      DesignCase{"Edit2", "Form2", {24, 256, 182, 17}, nullptr, 2},
                      DesignCase{"GroupBox1", "Form2", {8, 128, 121, 89}, "Tivrel", 3},
                      DesignCase{"Label2", "GroupBox1", {64, 44, 47, 13}, "Sensitivity", -1},
                      DesignCase{"Label3", "GroupBox1", {64, 68, 21, 13}, "Shift", -1},
                      DesignCase{"SpinEdit1", "GroupBox1", {8, 35, 49, 22}, nullptr, 0},
                      DesignCase{"SpinEdit2", "GroupBox1", {8, 59, 49, 22}, nullptr, 1},
                      DesignCase{"CheckBox4", "GroupBox1", {8, 16, 89, 17}, "Tivrel on/off", 2},
                      DesignCase{"GroupBox2", "Form2", {8, 8, 209, 113}, "Marqel", 4},
                      DesignCase{"RadioGroup1", "GroupBox2", {8, 24, 121, 73}, "View", 0},
                      DesignCase{"RadioButton1", "GroupBox2", {16, 40, 97, 17}, "free", 1},
                      DesignCase{"RadioButton2", "GroupBox2", {16, 56, 97, 17}, "free (total)", 2},
                      DesignCase{"RadioButton3", "GroupBox2", {16, 72, 105, 17}, "free (total) - used", 3},
                      DesignCase{"CheckBox3", "GroupBox2", {136, 64, 65, 17}, "time/date", 4},
                      DesignCase{"CheckBox2", "GroupBox2", {136, 48, 65, 17}, "page file", 5},
                      DesignCase{"CheckBox1", "GroupBox2", {136, 32, 65, 17}, "memory", 6}));

TEST_F(PreferencesWindowTest, ControlsAreCreatedInTheDesignedOrder) {
  std::vector<std::string> order;
  // Flattens the tree with each group's children straight after the group, so the list checks the
  // order among siblings and which group they sit in.
  for (ui::TControl* control : Form2->Controls()) {
    order.push_back(control->Name());
    for (ui::TControl* child : control->Controls()) order.push_back(child->Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Bevel1", "Label1", "Button1", "Edit1", "Edit2", "GroupBox1", "Label2",
                                             "Label3", "SpinEdit1", "SpinEdit2", "CheckBox4", "GroupBox2",
                                             "RadioGroup1", "RadioButton1", "RadioButton2", "RadioButton3",
                                             "CheckBox3", "CheckBox2", "CheckBox1"}));
}

TEST_F(PreferencesWindowTest, TheWindowIsAHiddenFramelessOrdinaryWindow) {
  EXPECT_EQ(Form2->Caption(), "Marqel Preferences");
  EXPECT_EQ(Form2->BorderStyle(), ui::TBorderStyle::bsNone);
  EXPECT_EQ(Form2->FormStyle(), ui::TFormStyle::fsNormal);
  EXPECT_TRUE(Form2->ActivateOnShow()) << "the user types into it";
  // This is the designed size, which holds only until the window is first shown; showing it
  // shrinks it to fit the bevel.
  EXPECT_EQ(Form2->BoundsRect(), (ui::TRect{231, 147, 389, 362}));
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(Form2->Bevel1->Style(), ui::TBevelStyle::bsRaised);
  EXPECT_EQ(Form2->Label1->Alignment(), ui::TAlignment::taCenter);
  EXPECT_TRUE(Form2->RadioGroup1->Items().empty());
  for (ui::TSpinEdit* spin : {Form2->SpinEdit1, Form2->SpinEdit2}) {
    EXPECT_EQ(spin->MinValue(), 0);
    EXPECT_EQ(spin->MaxValue(), 99);
  }
}

TEST_F(PreferencesWindowTest, TheAboutFieldsAreYellowReadOnlyAndOutOfTheTabOrder) {
  for (ui::TEdit* edit : {Form2->Edit1, Form2->Edit2}) {
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->Border());
    EXPECT_EQ(edit->Color(), ui::TColor::clYellow);
    EXPECT_FALSE(edit->TabStop());
    const std::string before = edit->Text();
    // The edit is delivered as an event, as user input would be, and false means that the control
    // did not take it. The text is compared as well, so a refusal that still changed it would
    // fail.
    EXPECT_FALSE(ui::Deliver(*edit, ui::TextEditedEvent{"typed"}));
    EXPECT_EQ(edit->Text(), before);
  }
  // The test with no view checked relies on this: with nothing checked, Tab can enter the views
  // only at a button that is a tab stop by itself.
  EXPECT_TRUE(Form2->RadioButton2->TabStop());
  EXPECT_TRUE(Form2->RadioButton3->TabStop());
}

// Tab from the first stop round the window and back: OK, the Tivrel group, then the strip's
// group with its one view option and the status lines from the bottom up. The item-less "View"
// frame and the about fields are no stops.
TEST_F(PreferencesWindowTest, TabGoesRoundTheWindowAsDesignedEnteringTheViewsAtTheCheckedOne) {
  Form2->RadioButton2->SetChecked(true);
  const std::vector<ui::TControl*> expected{Form2->Button1,     Form2->SpinEdit1, Form2->SpinEdit2,
                                            Form2->CheckBox4,   Form2->RadioButton2, Form2->CheckBox3,
                                            Form2->CheckBox2,   Form2->CheckBox1};
  EXPECT_EQ(ui::TabStops(*Form2), expected);
  std::vector<ui::TControl*> visited;
  // One press more than there are stops: eight presses visit them all and the ninth must wrap.
  // That ninth entry is checked and removed before the lists are compared, and it leaves the focus
  // on OK, from where Shift+Tab has to reach the last stop.
  for (std::size_t i = 0; i <= expected.size(); ++i) visited.push_back(PressTab(*Form2));
  EXPECT_EQ(visited.back(), Form2->Button1) << "wraps round";
  visited.pop_back();
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(PressTab(*Form2, false), Form2->CheckBox1) << "Shift+Tab goes back";
}

// Where Tivrel is not available its switch is disabled: Tab and Shift+Tab pass it by.
TEST_F(PreferencesWindowTest, TabPassesTheDisabledTivrelSwitchBy) {
  Form2->RadioButton1->SetChecked(true);
  Form2->CheckBox4->SetEnabled(false);
  const std::vector<ui::TControl*> expected{Form2->Button1,   Form2->SpinEdit1, Form2->SpinEdit2,
                                            Form2->RadioButton1, Form2->CheckBox3, Form2->CheckBox2,
                                            Form2->CheckBox1};
  EXPECT_EQ(ui::TabStops(*Form2), expected);
  // Asks for the neighbour of a given control directly, so no focus has to be set up. CheckBox4
  // lies between these two and must be skipped in both directions.
  EXPECT_EQ(ui::NextInTabOrder(*Form2, Form2->SpinEdit2, true), Form2->RadioButton1);
  EXPECT_EQ(ui::NextInTabOrder(*Form2, Form2->RadioButton1, false), Form2->SpinEdit2);
}

TEST_F(PreferencesWindowTest, TheArrowKeysMoveBetweenTheViewsAndCheckTheOneReached) {
  Form2->RadioButton1->SetChecked(true);
  // Five presses pass OK, both spin edits and CheckBox4 and end on the checked view. The arrow
  // keys act from the focused control, so the next line makes sure of it before going on.
  for (int i = 0; i < 5; ++i) PressTab(*Form2);
  ASSERT_EQ(NullWidgets()->focused, Form2->RadioButton1);
  EXPECT_EQ(PressArrow(true), Form2->RadioButton2);
  EXPECT_TRUE(Form2->RadioButton2->Checked());
  EXPECT_EQ(PressArrow(true), Form2->RadioButton3);
  EXPECT_EQ(PressArrow(true), Form2->RadioButton1) << "wraps round";
  EXPECT_EQ(PressArrow(false), Form2->RadioButton3);
  EXPECT_TRUE(Form2->RadioButton3->Checked());
  EXPECT_FALSE(Form2->RadioButton1->Checked());
  EXPECT_EQ(PressTab(*Form2), Form2->CheckBox3) << "Tab leaves the group from the button it is on";
  EXPECT_EQ(PressTab(*Form2, false), Form2->RadioButton3) << "and comes back to the checked one";
}

// As designed none is checked (a stored "radiobutton" of 7): Tab stops at the first of them
// that is a tab stop.
TEST_F(PreferencesWindowTest, WithNoViewCheckedTabStopsAtTheFirstViewThatIsATabStop) {
  // Clearing from code can leave no view checked, a state that clicking cannot produce.
  for (ui::TRadioButton* radio : {Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3}) {
    radio->SetChecked(false);
  }
  const std::vector<ui::TControl*> stops = ui::TabStops(*Form2);
  EXPECT_EQ(std::count(stops.begin(), stops.end(), Form2->RadioButton2), 1);
  // RadioButton1 comes first in tab order but is passed over, as it is no tab stop while
  // unchecked.
  EXPECT_EQ(std::count(stops.begin(), stops.end(), Form2->RadioButton1), 0);
  EXPECT_EQ(std::count(stops.begin(), stops.end(), Form2->RadioGroup1), 0);
}

TEST_F(PreferencesWindowTest, TheAboutTextsNameTheProgramItsVersionAndTheProject) {
  // The version and date of the build, never a copy that a release could leave behind.
  const std::string head = std::string("Marqel ") + kShortVersion + ", " + kReleaseDate + ", ";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the caption stays free.
  EXPECT_EQ(Form2->Label1->Caption().rfind(head, 0), 0u) << Form2->Label1->Caption();
  // The contact address and the home page are the build's too, the ones the package names.
  EXPECT_EQ(Form2->Edit1->Text(), kContact);
  EXPECT_EQ(Form2->Edit2->Text(), kHomePage);
  EXPECT_NE(std::string(kContact).find('@'), std::string::npos) << kContact;
  EXPECT_EQ(std::string(kHomePage).rfind("https://", 0), 0u) << kHomePage;
}

// A bevel's bounds and the window size that showing must produce from them.
struct BevelCase {
  ui::TRect bevel;
  int width;
  int height;
};

class BevelRule : public PreferencesWindowTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(BevelRule, SizesTheShownWindowToItsFrame) {
  // The bevel has to be set before the window is shown, because the size is worked out at that
  // moment. The window's position must stay at 231, 147.
  Form2->Bevel1->SetBounds(GetParam().bevel);
  Form2->SetVisible(true);
  EXPECT_EQ(Form2->BoundsRect(), (ui::TRect{231, 147, GetParam().width, GetParam().height}));
}

// The window is the bevel's width and height plus 3: 223 by 279 gives 226 by 282. The last row has
// its bevel at 0, 0 and still adds 3, so the margin does not depend on the bevel's position.
INSTANTIATE_TEST_SUITE_P(Bevels, BevelRule,
                         ::testing::Values(BevelCase{{2, 2, 223, 279}, 226, 282}, BevelCase{{2, 2, 100, 50}, 103, 53},
                                           BevelCase{{0, 0, 500, 400}, 503, 403}));

TEST_F(PreferencesWindowTest, EveryShowingAppliesTheBevelRuleAgain) {
  Form2->SetVisible(true);
  Click(*Form2->Button1);
  // Puts the designed size back, so that the size left by the first showing cannot satisfy the
  // check.
  Form2->SetBounds({231, 147, 389, 362});
  Form2->SetVisible(true);
  EXPECT_EQ(Form2->BoundsRect(), (ui::TRect{231, 147, 226, 282}));
}

TEST_F(PreferencesWindowTest, ChoosingAViewUnchecksTheOthersAndNoneCanBeCleared) {
  Click(*Form2->RadioButton3);
  EXPECT_EQ(Shown().view, 3);
  // Unlike a check box, a second click must not toggle the button off.
  Click(*Form2->RadioButton3);
  EXPECT_EQ(Shown().view, 3) << "a click on the chosen view keeps it";
  Click(*Form2->RadioButton2);
  EXPECT_EQ(Shown().view, 2);
}

TEST_F(PreferencesWindowTest, TypingOneHundredFiftyIntoSensitivityAndLeavingGivesNinetyNine) {
  PressOk();
  Form2->SetVisible(true);
  Type(*Form2->SpinEdit1, "150");
  // While typing goes on the text may exceed the maximum of 99; it is cut to the range only when
  // the focus leaves.
  EXPECT_EQ(Form2->SpinEdit1->Text(), "150");
  LoseFocus(*Form2->SpinEdit1);
  EXPECT_EQ(Form2->SpinEdit1->Text(), "99");
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("sensitivity"), "99");
}

TEST_F(PreferencesWindowTest, APastedTextThatIsNoNumberStaysReadsZeroAndIsStoredAsZero) {
  Form2->SetVisible(true);
  // Pasting brings in the letter that typing would refuse. As the whole text is not a number,
  // leaving the field does not correct it, and its value is 0, not the leading 5.
  Paste(*Form2->SpinEdit1, "5x");
  LoseFocus(*Form2->SpinEdit1);
  EXPECT_EQ(Form2->SpinEdit1->Text(), "5x");
  EXPECT_EQ(Form2->SpinEdit1->Value(), 0);
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("sensitivity"), "0");
  EXPECT_EQ(Form2->SpinEdit1->Text(), "5x") << "the save reads the value and changes nothing";
}

TEST_F(PreferencesWindowTest, TypedLettersAreRefusedWithABeep) {
  // The 5 is accepted and the x refused on its own, so one beep is expected and the earlier digit
  // stays.
  Type(*Form2->SpinEdit1, "5x");
  EXPECT_EQ(Form2->SpinEdit1->Text(), "5");
  EXPECT_EQ(widgets.beeps, 1);
}

TEST_F(PreferencesWindowTest, APlusSignInShiftStaysAsTextAndIsStoredWithout) {
  Form2->SetVisible(true);
  // The plus sign passes the key check that refuses letters. The text is a valid 5 within the
  // range, so leaving the field does not rewrite it, while OK stores the number and so drops the
  // sign.
  Type(*Form2->SpinEdit2, "+5");
  LoseFocus(*Form2->SpinEdit2);
  EXPECT_EQ(Form2->SpinEdit2->Text(), "+5") << "the accelerator reads the raw text";
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("shift"), "5");
}

TEST_F(PreferencesWindowTest, EditsActAtOnceButAreStoredOnlyAtOk) {
  Form2->SetVisible(true);
  Click(*Form2->CheckBox4);
  EXPECT_TRUE(Form2->CheckBox4->Checked());
  // The registry answers "(none)" for a value not yet written, so this also shows that creating
  // and showing the window did not store the switch.
  EXPECT_EQ(registry.Stored("checkbox4"), "(none)");
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("checkbox4"), "1");
}

}  // namespace
}  // namespace marqel::test
