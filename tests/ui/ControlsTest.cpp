// The controls' semantics that the program relies on.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "UiFixture.h"
#include "support/UserActions.h"
#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/RadioButton.h"

namespace marqel::test {
namespace {

using ControlsTest = UiFixture;

// The five calls below hold two changes from hidden to shown, so the handler runs twice; repeated
// values and hiding do not run it.
TEST_F(ControlsTest, ShowingAFormRunsItsShowHandlerFirstAndOnlyOnAChange) {
  ui::TForm* form = NewForm();
  std::vector<bool> visibleDuringShow;
  // Reading Visible() inside the handler records the order: false on each run means the handler
  // comes before the form's state turns true.
  form->OnShow = [&](ui::TObject*) { visibleDuringShow.push_back(form->Visible()); };

  form->SetVisible(true);
  form->SetVisible(true);
  form->SetVisible(false);
  form->SetVisible(false);
  form->SetVisible(true);

  EXPECT_EQ(visibleDuringShow, (std::vector<bool>{false, false}));
}

TEST_F(ControlsTest, SettersGivenTheCurrentValueTellThePeerNothing) {
  ui::TForm* form = NewForm();
  form->SetBounds({1, 2, 3, 4});
  NullPeer* peer = widgets.PeerOf(*form);
  ASSERT_NE(peer, nullptr);
  // The count is taken as a baseline because the setup above may already have told the peer of
  // bounds; only the difference matters below.
  const int boundsChanges = peer->changes[ui::Aspect::Bounds];

  form->SetBounds({1, 2, 3, 4});
  form->SetLeft(1);
  form->SetHeight(4);
  EXPECT_EQ(peer->changes[ui::Aspect::Bounds], boundsChanges);

  form->SetHeight(5);
  EXPECT_EQ(peer->changes[ui::Aspect::Bounds], boundsChanges + 1);
  EXPECT_EQ(form->BoundsRect(), (ui::TRect{1, 2, 3, 5}));
}

// Each kind's own settings: the first setting of a new value tells the peer once, the same
// value again tells it nothing. A form's border and form style are the kind of native window it
// needs; the other settings never ask for a new one.
struct SettingCase {
  const char* name;
  ui::Aspect aspect;
  // Called twice on the same form: the first call creates the control if the case needs one, and
  // both set it. The value must differ from the default, or the peer would be told nothing and the
  // expected count of 1 would not be met.
  std::function<void(ui::TForm&)> set;  // sets a value other than the default
};

class SettingChanges : public UiFixture, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingChanges, TellThePeerOnceAndNothingWhenTheValueIsTheSame) {
  ui::TForm* form = NewForm();
  GetParam().set(*form);
  // The form-level cases add no child, so an empty list means that the form itself was changed;
  // otherwise the last child is the one Only() made.
  ui::TControl* changed = form->Controls().empty() ? form : form->Controls().back();
  NullPeer* peer = widgets.PeerOf(*changed);
  // A copy, compared before the operator[] lookups below, because looking up an aspect not yet
  // counted inserts a zero entry and the maps would then differ.
  const std::map<ui::Aspect, int> before = peer->changes;
  GetParam().set(*form);
  EXPECT_EQ(peer->changes, before) << "the same value again";
  for (ui::Aspect other : {ui::Aspect::Style, ui::Aspect::WindowKind}) {
    if (other != GetParam().aspect) {
      EXPECT_EQ(peer->changes[other], 0);
    }
  }
  // The count runs over both calls, so 1 means the first was told and the second was not.
  EXPECT_EQ(peer->changes[GetParam().aspect], 1);
}

// Creates T on the first call and returns the same control on the next, so that a setting can be
// repeated. The cast is unchecked: a form must be used with one T only.
template <class T>
T& Only(ui::TForm& form) {
  if (form.Controls().empty()) ui::Create<T>(form, "Control");
  return static_cast<T&>(*form.Controls().back());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingChanges,
    ::testing::Values(
        SettingCase{"LabelAutoSize", ui::Aspect::Style, [](ui::TForm& f) { Only<ui::TLabel>(f).SetAutoSize(false); }},
        SettingCase{"LabelTransparent", ui::Aspect::Style,
                    [](ui::TForm& f) { Only<ui::TLabel>(f).SetTransparent(true); }},
        SettingCase{"LabelAlignment", ui::Aspect::Style,
                    [](ui::TForm& f) { Only<ui::TLabel>(f).SetAlignment(ui::TAlignment::taCenter); }},
        SettingCase{"BevelStyle", ui::Aspect::Style,
                    [](ui::TForm& f) { Only<ui::TBevel>(f).SetStyle(ui::TBevelStyle::bsRaised); }},
        SettingCase{"EditReadOnly", ui::Aspect::Style, [](ui::TForm& f) { Only<ui::TEdit>(f).SetReadOnly(true); }},
        SettingCase{"EditBorder", ui::Aspect::Style, [](ui::TForm& f) { Only<ui::TEdit>(f).SetBorder(false); }},
        SettingCase{"MemoAlignment", ui::Aspect::Style,
                    [](ui::TForm& f) { Only<ui::TMemo>(f).SetAlignment(ui::TAlignment::taRightJustify); }},
        SettingCase{"MemoReadOnly", ui::Aspect::Style, [](ui::TForm& f) { Only<ui::TMemo>(f).SetReadOnly(true); }},
        SettingCase{"MemoWordWrap", ui::Aspect::Style, [](ui::TForm& f) { Only<ui::TMemo>(f).SetWordWrap(false); }},
        SettingCase{"TabStop", ui::Aspect::Style, [](ui::TForm& f) { Only<ui::TLabel>(f).SetTabStop(true); }},
        SettingCase{"FormBorderStyle", ui::Aspect::WindowKind,
                    [](ui::TForm& f) { f.SetBorderStyle(ui::TBorderStyle::bsToolWindow); }},
        SettingCase{"FormStyle", ui::Aspect::WindowKind,
                    [](ui::TForm& f) { f.SetFormStyle(ui::TFormStyle::fsStayOnTop); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(ControlsTest, AFormZeroPixelsHighIsVisibleButNotMapped) {
  ui::TForm* form = NewForm();
  form->SetBounds({0, 118, 145, 0});
  form->SetVisible(true);
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(widgets.PeerOf(*form)->Mapped());
  // No second SetVisible is needed: the form is already visible, so gaining a height is enough to
  // map it.
  form->SetHeight(10);
  EXPECT_TRUE(widgets.PeerOf(*form)->Mapped());
}

struct CheckCase {
  const char* name;
  bool start;
  bool byUser;  // a click, or Checked set from code
  bool target;  // the value code sets (ignored for a click)
  int expectedClicks;
  bool expectedState;
};

class CheckBoxClicks : public UiFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckBoxClicks, RunTheHandlerOncePerChangeOfState) {
  const CheckCase& c = GetParam();
  ui::TForm* form = NewForm();
  auto* box = ui::Create<ui::TCheckBox>(*form, "Box");
  // Set before OnClick is assigned, so that reaching the start state adds nothing to clicks.
  box->SetChecked(c.start);
  int clicks = 0;
  // Begins as the opposite of the expected state, so the check at the end passes only if the
  // handler itself saw the new state.
  bool stateSeen = !c.expectedState;
  box->OnClick = [&](ui::TObject* sender) {
    ++clicks;
    stateSeen = static_cast<ui::TCheckBox*>(sender)->Checked();
  };

  if (c.byUser) {
    Click(*box);
  } else {
    box->SetChecked(c.target);
  }

  EXPECT_EQ(clicks, c.expectedClicks);
  EXPECT_EQ(box->Checked(), c.expectedState);
  // In the cases with no click stateSeen still holds that opposite value and must not be compared.
  if (clicks > 0) {
    EXPECT_EQ(stateSeen, c.expectedState) << "the handler sees the new state";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxClicks,
                         ::testing::Values(CheckCase{"CodeChecks", false, false, true, 1, true},
                                           CheckCase{"CodeUnchecks", true, false, false, 1, false},
                                           CheckCase{"CodeSetsSameChecked", true, false, true, 0, true},
                                           CheckCase{"CodeSetsSameUnchecked", false, false, false, 0, false},
                                           CheckCase{"UserChecks", false, true, false, 1, true},
                                           CheckCase{"UserUnchecks", true, true, false, 1, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ControlsTest, ACheckBoxChangedFromCodeInsideAHandlerRunsItsHandlerAtOnce) {
  ui::TForm* form = NewForm();
  auto* button = ui::Create<ui::TButton>(*form, "Button");
  auto* box = ui::Create<ui::TCheckBox>(*form, "Box");
  // Starts checked, so that SetChecked(false) in the button's handler is a real change; an
  // unchecked box would run nothing.
  box->SetChecked(true);
  std::vector<std::string> order;
  box->OnClick = [&](ui::TObject*) { order.push_back("box"); };
  button->OnClick = [&](ui::TObject*) {
    order.push_back("button begins");
    box->SetChecked(false);
    order.push_back("button ends");
  };

  Click(*button);

  // "box" between the two button entries shows that the handler runs inside SetChecked and is not
  // queued until the button's handler returns.
  EXPECT_EQ(order, (std::vector<std::string>{"button begins", "box", "button ends"}));
}

TEST_F(ControlsTest, RadioButtonsExcludeTheirSiblingsOnly) {
  ui::TForm* form = NewForm();
  auto* group = ui::Create<ui::TGroupBox>(*form, "Group");
  auto* first = ui::Create<ui::TRadioButton>(*group, "First");
  auto* second = ui::Create<ui::TRadioButton>(*group, "Second");
  auto* elsewhere = ui::Create<ui::TRadioButton>(*form, "Elsewhere");
  int firstClicks = 0;
  int secondClicks = 0;
  first->OnClick = [&](ui::TObject*) { ++firstClicks; };
  second->OnClick = [&](ui::TObject*) { ++secondClicks; };
  // Checked before the group's buttons are, so that a rule reaching across parents would clear it
  // and show up below.
  elsewhere->SetChecked(true);

  first->SetChecked(true);
  EXPECT_TRUE(first->Checked());
  EXPECT_TRUE(elsewhere->Checked()) << "another parent's radio button is not touched";

  Click(*second);
  EXPECT_FALSE(first->Checked());
  EXPECT_TRUE(second->Checked());
  // The one click is from SetChecked(true) above, since setting from code runs the handler too.
  EXPECT_EQ(firstClicks, 1) << "being unchecked by a sibling runs nothing";
  EXPECT_EQ(secondClicks, 1);

  Click(*second);
  EXPECT_TRUE(second->Checked()) << "a click on a checked radio button changes nothing";
  EXPECT_EQ(secondClicks, 1);
}

TEST_F(ControlsTest, AMemoTellsItsPeerOfEveryChangeOfItsLines) {
  ui::TForm* form = NewForm();
  auto* memo = ui::Create<ui::TMemo>(*form, "Memo");
  NullPeer* peer = widgets.PeerOf(*memo);
  memo->Lines().Add("C:SYSTEM");
  memo->Lines().Add("");
  memo->Lines().Clear();
  memo->Lines().Clear();
  // Two Adds, the empty line included, and the first Clear make 3; the second Clear finds no lines
  // and changes nothing.
  EXPECT_EQ(peer->changes[ui::Aspect::Lines], 3);
  EXPECT_EQ(memo->Lines().Count(), 0);
}

TEST_F(ControlsTest, AChildStartsWithItsParentsFont) {
  ui::TForm* form = NewForm();
  ui::TFont font;
  font.Name = "Arial Narrow";
  // Set before the box is created, because the test is about the font a child has from its
  // creation.
  form->SetFont(font);
  auto* box = ui::Create<ui::TCheckBox>(*form, "Box");
  EXPECT_EQ(box->Font().Name, "Arial Narrow");
}

}  // namespace
}  // namespace marqel::test
