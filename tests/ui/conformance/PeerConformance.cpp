// The peer conformance cases: one table, run against every peer set (see PeerDriver.h). Each
// case states a rule of the control layer that a peer set must keep natively.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "PeerDriver.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Memo.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/Timer.h"

namespace marqel::test {
namespace {

struct ConformanceCase {
  const char* name;
  std::function<void(PeerDriver&)> run;
};

// Bounds set in the model are the native window's, for a form and for a control on it, and
// follow every change.
void Bounds(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({50, 60, 200, 150});
  auto* button = ui::Create<ui::TButton>(form, "button");
  button->SetBounds({10, 20, 60, 25});
  form.SetVisible(true);
  EXPECT_EQ(peers.NativeBounds(form), (ui::TRect{50, 60, 200, 150}));
  EXPECT_EQ(peers.NativeBounds(*button), (ui::TRect{10, 20, 60, 25}));
  form.SetBounds({70, 80, 220, 160});
  button->SetBounds({30, 40, 50, 20});
  EXPECT_EQ(peers.NativeBounds(form), (ui::TRect{70, 80, 220, 160}));
  EXPECT_EQ(peers.NativeBounds(*button), (ui::TRect{30, 40, 50, 20}));
}

// Visibility follows the model; a form with no height is visible in the model while nothing of
// it is shown (TControl::Showing).
void Visibility(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 118, 145, 0});
  auto* button = ui::Create<ui::TButton>(form, "button");
  button->SetBounds({10, 10, 60, 25});
  form.SetVisible(true);
  EXPECT_TRUE(form.Visible());
  EXPECT_FALSE(peers.NativeShown(form)) << "no height: nothing shown";
  form.SetHeight(100);
  EXPECT_TRUE(peers.NativeShown(form));
  EXPECT_TRUE(peers.NativeShown(*button));
  button->SetVisible(false);
  EXPECT_FALSE(peers.NativeShown(*button));
  button->SetVisible(true);
  EXPECT_TRUE(peers.NativeShown(*button));
  form.SetHeight(0);
  EXPECT_FALSE(peers.NativeShown(form)) << "no height again";
  form.SetHeight(100);
  form.SetWidth(0);
  EXPECT_FALSE(peers.NativeShown(form)) << "no width";
  form.SetWidth(145);
  EXPECT_TRUE(peers.NativeShown(form));
  form.SetVisible(false);
  EXPECT_FALSE(peers.NativeShown(form));
}

// A check state set by code reaches the native box and runs the handler once, by the model:
// the native widget's own notification is never echoed back as a click.
void CheckedFromCodeIsNotEchoed(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 200, 100});
  auto* box = ui::Create<ui::TCheckBox>(form, "box");
  box->SetBounds({10, 10, 100, 17});
  form.SetVisible(true);
  int clicks = 0;
  box->OnClick = [&](ui::TObject*) { ++clicks; };
  box->SetChecked(true);
  peers.RunUntil([] { return false; }, 20);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(peers.NativeChecked(*box));
  box->SetChecked(false);
  peers.RunUntil([] { return false; }, 20);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(peers.NativeChecked(*box));
}

// A user's click on a button runs its handler once; on a check box it changes the state once and
// runs the handler once with the new state; radio buttons of one parent exclude one another
// natively too; a click on a checked radio button changes nothing.
void ClickOncePerChange(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 200, 120});
  auto* button = ui::Create<ui::TButton>(form, "button");
  button->SetBounds({120, 10, 60, 25});
  auto* box = ui::Create<ui::TCheckBox>(form, "box");
  box->SetBounds({10, 10, 100, 17});
  auto* first = ui::Create<ui::TRadioButton>(form, "first");
  first->SetBounds({10, 40, 100, 17});
  auto* second = ui::Create<ui::TRadioButton>(form, "second");
  second->SetBounds({10, 60, 100, 17});
  first->SetChecked(true);
  form.SetVisible(true);
  std::vector<bool> seen;
  box->OnClick = [&](ui::TObject*) { seen.push_back(box->Checked()); };
  int secondClicks = 0;
  second->OnClick = [&](ui::TObject*) { ++secondClicks; };

  int buttonClicks = 0;
  button->OnClick = [&](ui::TObject*) { ++buttonClicks; };
  peers.Click(*button);
  EXPECT_EQ(buttonClicks, 1);

  peers.Click(*box);
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_TRUE(peers.NativeChecked(*box));

  peers.Click(*second);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_TRUE(second->Checked());
  EXPECT_FALSE(first->Checked());
  EXPECT_TRUE(peers.NativeChecked(*second));
  EXPECT_FALSE(peers.NativeChecked(*first));

  peers.Click(*second);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_TRUE(peers.NativeChecked(*second));
}

// A disabled control of any kind that takes input is disabled natively, drawn greyed, and
// enabled again with the model.
void DisabledState(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 300, 200});
  std::vector<ui::TControl*> controls = {
      ui::Create<ui::TButton>(form, "button"), ui::Create<ui::TCheckBox>(form, "box"),
      ui::Create<ui::TRadioButton>(form, "radio"), ui::Create<ui::TEdit>(form, "edit"),
      ui::Create<ui::TSpinEdit>(form, "spin"), ui::Create<ui::TMemo>(form, "memo")};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    controls[i]->SetBounds({10, 10 + 30 * static_cast<int>(i), 100, 22});
  }
  form.SetVisible(true);
  for (ui::TControl* control : controls) {
    EXPECT_TRUE(peers.NativeEnabled(*control)) << control->Name();
    control->SetEnabled(false);
    EXPECT_FALSE(peers.NativeEnabled(*control)) << control->Name();
    control->SetEnabled(true);
    EXPECT_TRUE(peers.NativeEnabled(*control)) << control->Name();
  }
}

// The spin edit offers each typed character to the model, which refuses what is no digit,
// sign or decimal separator; the native field shows what the model kept.
void TypingFilter(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 200, 100});
  auto* spin = ui::Create<ui::TSpinEdit>(form, "spin");
  spin->SetBounds({10, 10, 49, 22});
  spin->SetMaxValue(99);
  spin->SetText("");
  form.SetVisible(true);
  peers.TypeAtEnd(*spin, "1x5");
  EXPECT_EQ(spin->Text(), "15");
  EXPECT_EQ(peers.NativeText(*spin), "15");
}

// Tab goes through the stops in the model's tab order, whatever the creation order, and wraps.
void TabOrder(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({100, 100, 300, 100});
  ui::TButton* buttons[3];
  const int orders[3] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    buttons[i] = ui::Create<ui::TButton>(form, "button");
    buttons[i]->SetBounds({10 + 70 * i, 10, 60, 25});
    buttons[i]->SetTabOrder(orders[i]);
  }
  form.SetVisible(true);
  peers.Focus(*buttons[1]);
  ASSERT_EQ(peers.Focused(form), buttons[1]);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), buttons[2]);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), buttons[0]);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), buttons[1]) << "wraps round";
}

// Tab goes through a group's children in their place, in the group's own order; hidden and
// disabled controls are no stops; Shift+Tab goes back.
void TabThroughGroups(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({100, 100, 300, 200});
  auto* ok = ui::Create<ui::TButton>(form, "ok");
  ok->SetBounds({200, 10, 60, 40});
  ok->SetTabOrder(1);
  auto* group = ui::Create<ui::TGroupBox>(form, "group");
  group->SetBounds({8, 8, 180, 150});
  group->SetTabOrder(0);
  ui::TCheckBox* boxes[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = ui::Create<ui::TCheckBox>(*group, "box");
    boxes[i]->SetBounds({10, 20 + 20 * i, 100, 17});
    boxes[i]->SetTabOrder(2 - i);
  }
  auto* hidden = ui::Create<ui::TButton>(form, "hidden");
  hidden->SetBounds({200, 60, 60, 40});
  hidden->SetTabOrder(2);
  hidden->SetVisible(false);
  auto* disabled = ui::Create<ui::TButton>(form, "disabled");
  disabled->SetBounds({200, 110, 60, 40});
  disabled->SetTabOrder(3);
  disabled->SetEnabled(false);
  form.SetVisible(true);

  peers.Focus(*boxes[1]);
  ASSERT_EQ(peers.Focused(form), boxes[1]);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), boxes[0]);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), ok);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), boxes[2]) << "past the hidden and the disabled button, round to the group";
  peers.PressKey(form, PeerDriver::Key::BackTab);
  EXPECT_EQ(peers.Focused(form), ok) << "Shift+Tab goes back";
}

// The radio buttons of one parent are one stop, entered at the checked one; the arrow keys go
// to the next one in the group's order, wrapping round, focus it and click it, which checks it.
void RadioArrows(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({100, 100, 300, 200});
  auto* frame = ui::Create<ui::TRadioGroup>(form, "frame");
  frame->SetBounds({8, 8, 150, 90});
  ui::TRadioButton* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = ui::Create<ui::TRadioButton>(form, "radio");
    radios[i]->SetBounds({16, 24 + 20 * i, 120, 17});
  }
  auto* ok = ui::Create<ui::TButton>(form, "ok");
  ok->SetBounds({200, 10, 60, 40});
  radios[1]->SetChecked(true);
  form.SetVisible(true);
  std::vector<int> clicked;
  for (int i = 0; i < 3; ++i) radios[i]->OnClick = [&clicked, i](ui::TObject*) { clicked.push_back(i); };

  peers.Focus(*ok);
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), radios[1]) << "Tab enters the group at the checked one";
  peers.PressKey(form, PeerDriver::Key::Down);
  EXPECT_EQ(peers.Focused(form), radios[2]);
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_TRUE(peers.NativeChecked(*radios[2]));
  EXPECT_FALSE(peers.NativeChecked(*radios[1]));
  peers.PressKey(form, PeerDriver::Key::Down);
  EXPECT_EQ(peers.Focused(form), radios[0]) << "wraps round";
  EXPECT_TRUE(peers.NativeChecked(*radios[0]));
  peers.PressKey(form, PeerDriver::Key::Up);
  EXPECT_EQ(peers.Focused(form), radios[2]);
  EXPECT_EQ(clicked, (std::vector<int>{2, 0, 2})) << "one click for each move";
  peers.PressKey(form, PeerDriver::Key::Tab);
  EXPECT_EQ(peers.Focused(form), ok) << "Tab leaves the group";
}

// A form that takes the focus when shown gives it to its first stop in the tab order; one that
// does not take the focus gives it to none.
void FirstStop(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({100, 100, 300, 100});
  form.SetActivateOnShow(true);
  auto* later = ui::Create<ui::TButton>(form, "later");
  later->SetBounds({10, 10, 60, 25});
  later->SetTabOrder(1);
  auto* first = ui::Create<ui::TEdit>(form, "first");
  first->SetBounds({80, 10, 60, 22});
  first->SetTabOrder(0);
  form.SetVisible(true);
  EXPECT_TRUE(peers.RunUntil([&] { return peers.Focused(form) == first; }, 2000))
      << "focused: " << (peers.Focused(form) == nullptr ? "none" : peers.Focused(form)->Name());
}

// A caption of single-byte characters (Latin-1, which is not UTF-8) shows the same characters on
// the native window and control.
void SingleByteCaptions(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 200, 100});
  form.SetBorderStyle(ui::TBorderStyle::bsSingle);
  auto* button = ui::Create<ui::TButton>(form, "button");
  button->SetBounds({10, 10, 100, 25});
  form.SetCaption("Einstellungen f\xFCr Marqel \xA9");
  button->SetCaption("\xC4nderung");
  form.SetVisible(true);
  EXPECT_EQ(peers.NativeText(form), "Einstellungen f\xFCr Marqel \xA9");
  EXPECT_EQ(peers.NativeText(*button), "\xC4nderung");
}

// The error box is modal to the program's windows, which take no input while it is up, and the
// timers tick on under it; once the user closed it, the windows take input again.
void ErrorBoxModalWhileTimersTick(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 200, 100});
  form.SetVisible(true);
  auto* timer = ui::Create<ui::TTimer>(form, "timer");
  timer->SetInterval(10);
  int ticks = 0;
  int ticksUnderTheBox = 0;
  bool inputUnderTheBox = false;
  timer->OnTimer = [&](ui::TObject*) {
    if (++ticks == 1) throw std::runtime_error("Failed to set data for 'shift'");
    if (!peers.ErrorBoxShown()) return;
    inputUnderTheBox = inputUnderTheBox || peers.TakesInput(form);
    if (++ticksUnderTheBox == 3) peers.DismissErrorBox();
  };
  EXPECT_TRUE(peers.RunUntil([&] { return ticksUnderTheBox >= 3 && !peers.ErrorBoxShown(); }, 5000))
      << "ticks under the box: " << ticksUnderTheBox;
  EXPECT_FALSE(inputUnderTheBox) << "the form takes no input while the box is up";
  EXPECT_FALSE(peers.Application().Errors().OnScreen());
  EXPECT_TRUE(peers.TakesInput(form)) << "and takes input again once it is closed";
}

// The window's close request reaches the model: the main form ends the program and stays
// until the closing steps, any other form hides. The request comes from the title bar of a
// tool window, the one kind of window the user closes.
void CloseRequest(PeerDriver& peers) {
  ui::TForm& main = peers.NewForm({0, 0, 100, 100});
  ui::TForm& other = peers.NewForm({200, 0, 100, 100});
  main.SetBorderStyle(ui::TBorderStyle::bsToolWindow);
  other.SetBorderStyle(ui::TBorderStyle::bsToolWindow);
  main.SetVisible(true);
  other.SetVisible(true);
  peers.RequestClose(other);
  EXPECT_FALSE(other.Visible());
  EXPECT_FALSE(peers.NativeShown(other));
  EXPECT_FALSE(peers.Application().Terminated());
  peers.RequestClose(main);
  EXPECT_TRUE(peers.Application().Terminated());
  EXPECT_TRUE(main.Visible());
}

// An enabled timer ticks through the event loop, one tick at a time; a disabled one does not,
// nor one with no interval, and one enabled again ticks again.
void Timer(PeerDriver& peers) {
  ui::TForm& form = peers.NewForm({0, 0, 100, 100});
  auto* timer = ui::Create<ui::TTimer>(form, "timer");
  int ticks = 0;
  bool inside = false;
  bool overlapped = false;
  timer->OnTimer = [&](ui::TObject*) {
    overlapped = overlapped || inside;
    inside = true;
    ++ticks;
    inside = false;
  };
  timer->SetInterval(10);
  EXPECT_TRUE(peers.RunUntil([&] { return ticks >= 3; }, 5000)) << "ticks: " << ticks;
  EXPECT_FALSE(overlapped);
  timer->SetEnabled(false);
  int stopped = ticks;
  peers.RunUntil([] { return false; }, 100);
  EXPECT_EQ(ticks, stopped) << "disabled";
  timer->SetInterval(0);
  timer->SetEnabled(true);
  stopped = ticks;
  peers.RunUntil([] { return false; }, 100);
  EXPECT_EQ(ticks, stopped) << "no interval";
  timer->SetInterval(10);
  EXPECT_TRUE(peers.RunUntil([&] { return ticks > stopped; }, 5000)) << "enabled again";
}

const std::vector<ConformanceCase> kCases = {
    {"Bounds", Bounds},
    {"Visibility", Visibility},
    {"CheckedFromCodeIsNotEchoed", CheckedFromCodeIsNotEchoed},
    {"ClickOncePerChange", ClickOncePerChange},
    {"DisabledState", DisabledState},
    {"TypingFilter", TypingFilter},
    {"TabOrder", TabOrder},
    {"TabThroughGroups", TabThroughGroups},
    {"RadioArrows", RadioArrows},
    {"FirstStop", FirstStop},
    {"SingleByteCaptions", SingleByteCaptions},
    {"ErrorBoxModalWhileTimersTick", ErrorBoxModalWhileTimersTick},
    {"CloseRequest", CloseRequest},
    {"Timer", Timer},
};

void PrintTo(const ConformanceCase& c, std::ostream* out) { *out << c.name; }

class PeerConformance : public ::testing::TestWithParam<ConformanceCase> {
 protected:
  std::unique_ptr<PeerDriver> peers = MakePeerDriver();
};

TEST_P(PeerConformance, Holds) { GetParam().run(*peers); }

INSTANTIATE_TEST_SUITE_P(Cases, PeerConformance, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marqel::test
