// The message loop: timer ticks one at a time until the program is told to end, the end taking
// effect after the running handler; the error report as the system's message box; the Tab key
// by the designed tab order.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "Win32Fixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/GroupBox.h"
#include "ui/Timer.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/TabOrder.h"

namespace marqel::test {
namespace {

TEST_F(Win32Fixture, TicksComeOneAtATimeUntilTheProgramEnds) {
  ui::TForm* form = NewForm();
  auto* timer = ui::Create<ui::TTimer>(*form, "Timer1");
  timer->SetInterval(10);
  int ticks = 0;
  bool inTick = false;
  bool overlapped = false;
  timer->OnTimer = [&](ui::TObject*) {
    overlapped = overlapped || inTick;
    inTick = true;
    if (++ticks == 3) application.Terminate();
    inTick = false;
  };
  widgets.RunLoop();
  EXPECT_EQ(ticks, 3) << "the end takes effect once the handler has returned";
  EXPECT_FALSE(overlapped);
}

TEST_F(Win32Fixture, ADisabledTimerDoesNotTick) {
  ui::TForm* form = NewForm();
  auto* idle = ui::Create<ui::TTimer>(*form, "idle");
  idle->SetInterval(5);
  int idleTicks = 0;
  idle->OnTimer = [&](ui::TObject*) { ++idleTicks; };
  idle->SetEnabled(false);
  auto* stop = ui::Create<ui::TTimer>(*form, "stop");
  stop->SetInterval(80);
  stop->OnTimer = [&](ui::TObject*) { application.Terminate(); };
  widgets.RunLoop();
  EXPECT_EQ(idleTicks, 0);
}

// A program that ends before its loop runs leaves no quit request behind for a later loop of
// the same thread.
TEST_F(Win32Fixture, AnEndAskedForBeforeTheLoopRunsDoesNotEndALaterLoop) {
  {
    CountingWin32WidgetSet endedEarly;
    endedEarly.Quit();
  }
  ui::TForm* form = NewForm();
  auto* timer = ui::Create<ui::TTimer>(*form, "Timer1");
  timer->SetInterval(10);
  int ticks = 0;
  timer->OnTimer = [&](ui::TObject*) {
    if (++ticks == 2) application.Terminate();
  };
  widgets.RunLoop();
  EXPECT_EQ(ticks, 2);
}

// Finds the message box on screen from another thread, as a user would, reads it once it is
// filled in, and presses OK.
// While the box is up it notes whether `window` takes input, and leaves the box up for `linger`.
class BoxWatcher {
 public:
  explicit BoxWatcher(HWND window = nullptr, std::chrono::milliseconds linger = std::chrono::milliseconds(0))
      : thread_([this, window, linger] {
          for (int i = 0; i < 500 && text_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            box_ = FindWindowA("#32770", "Marqel");
            if (box_ == nullptr) continue;
            char text[256] = {};
            GetDlgItemTextA(box_, 0xFFFF, text, sizeof text);
            text_ = text;
          }
          if (box_ == nullptr) return;
          EnumChildWindows(box_, &FindIcon, reinterpret_cast<LPARAM>(&hasIcon_));
          std::this_thread::sleep_for(linger);
          if (window != nullptr) windowEnabled_ = IsWindowEnabled(window) != FALSE;
          PostMessageA(box_, WM_COMMAND, IDOK, 0);
        }) {}
  bool WindowEnabledUnderTheBox() {
    if (thread_.joinable()) thread_.join();
    return windowEnabled_;
  }
  ~BoxWatcher() {
    if (thread_.joinable()) thread_.join();
  }
  std::string Text() {
    if (thread_.joinable()) thread_.join();
    return text_;
  }
  bool HasIcon() {
    if (thread_.joinable()) thread_.join();
    return hasIcon_;
  }

 private:
  static BOOL CALLBACK FindIcon(HWND child, LPARAM found) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
    if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) *reinterpret_cast<bool*>(found) = true;
    return TRUE;
  }

  HWND box_ = nullptr;
  std::string text_;
  bool hasIcon_ = false;
  bool windowEnabled_ = true;
  std::thread thread_;
};

TEST_F(Win32Fixture, AnErrorInAHandlerIsShownInTheSystemsMessageBox) {
  ui::TForm* form = NewForm();
  auto* timer = ui::Create<ui::TTimer>(*form, "Timer1");
  timer->SetInterval(10);
  int ticks = 0;
  timer->OnTimer = [&](ui::TObject*) {
    if (++ticks == 1) throw std::runtime_error("'1x' is not a valid floating point value");
    // The timer ticks on under the box, and an end asked for then would close the box.
    if (!application.Errors().OnScreen()) application.Terminate();
  };
  BoxWatcher watcher;
  widgets.RunLoop();
  EXPECT_EQ(watcher.Text(), "'1x' is not a valid floating point value.");
  EXPECT_TRUE(watcher.HasIcon());
  EXPECT_FALSE(application.Errors().OnScreen());
  EXPECT_GE(ticks, 2) << "the program goes on after the box";
}

TEST_F(Win32Fixture, TheErrorBoxIsModalToTheProgramsWindowsWhileTheTimersTickOn) {
  ui::TForm* form = NewForm();
  form->SetVisible(true);
  auto* timer = ui::Create<ui::TTimer>(*form, "Timer1");
  timer->SetInterval(10);
  int ticks = 0;
  timer->OnTimer = [&](ui::TObject*) {
    if (++ticks == 1) throw std::runtime_error("Failed to set data for 'shift'");
    if (!application.Errors().OnScreen()) application.Terminate();
  };
  BoxWatcher watcher(HandleOf(*form), std::chrono::milliseconds(300));
  widgets.RunLoop();
  EXPECT_FALSE(watcher.WindowEnabledUnderTheBox()) << "the form takes no input while the box is up";
  EXPECT_GE(ticks, 5) << "the timer ticks on under the box";
  EXPECT_TRUE(IsWindowEnabled(HandleOf(*form))) << "and takes input again once it is closed";
}

// Tab orders reversed against creation order, and a group whose children come in its place.
TEST_F(Win32Fixture, TheTabKeyFollowsTheDesignedOrderThroughGroups) {
  ui::TForm* form = NewForm({100, 100, 300, 200});
  auto* ok = ui::Create<ui::TButton>(*form, "ok");
  ok->SetBounds({200, 10, 60, 40});
  ok->SetTabOrder(1);
  auto* group = ui::Create<ui::TGroupBox>(*form, "group");
  group->SetBounds({8, 8, 180, 150});
  group->SetTabOrder(0);
  ui::TCheckBox* boxes[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = ui::Create<ui::TCheckBox>(*group, "box");
    boxes[i]->SetBounds({10, 20 + 20 * i, 100, 17});
    boxes[i]->SetTabOrder(2 - i);
  }
  auto* hidden = ui::Create<ui::TButton>(*form, "hidden");
  hidden->SetBounds({200, 60, 60, 40});
  hidden->SetTabOrder(2);
  hidden->SetVisible(false);
  form->SetVisible(true);

  const std::vector<ui::TControl*> expected{boxes[2], boxes[1], boxes[0], ok};
  EXPECT_EQ(ui::TabStops(*form), expected);
  EXPECT_EQ(ui::NextInTabOrder(*form, ok, true), boxes[2]) << "wraps round";
  EXPECT_EQ(ui::NextInTabOrder(*form, boxes[2], false), ok);
  EXPECT_EQ(ui::NextInTabOrder(*form, nullptr, true), boxes[2]);

  SetFocus(HandleOf(*boxes[1]));
  PostMessageA(HandleOf(*boxes[1]), WM_KEYDOWN, VK_TAB, 0);
  auto* stop = ui::Create<ui::TTimer>(*form, "stop");
  stop->SetInterval(30);
  stop->OnTimer = [&](ui::TObject*) { application.Terminate(); };
  widgets.RunLoop();
  EXPECT_EQ(GetFocus(), HandleOf(*boxes[0]));
}

// The item-less frame behind three radio buttons, as the preferences window has it.
TEST_F(Win32Fixture, TabEntersTheRadioButtonsAtTheCheckedOneAndTheArrowKeysMoveAndCheck) {
  ui::TForm* form = NewForm({100, 100, 300, 200});
  auto* frame = ui::Create<ui::TRadioGroup>(*form, "frame");
  frame->SetBounds({8, 8, 150, 90});
  frame->SetTabOrder(0);
  ui::TRadioButton* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = ui::Create<ui::TRadioButton>(*form, "radio");
    radios[i]->SetBounds({16, 24 + 20 * i, 100, 17});
    radios[i]->SetTabOrder(1 + i);
  }
  auto* ok = ui::Create<ui::TButton>(*form, "ok");
  ok->SetBounds({200, 10, 60, 40});
  ok->SetTabOrder(4);
  radios[1]->SetChecked(true);
  form->SetVisible(true);

  const std::vector<ui::TControl*> expected{radios[1], ok};
  EXPECT_EQ(ui::TabStops(*form), expected) << "no stop at the empty frame, one at the checked button";
  SetFocus(HandleOf(*ok));
  auto press = [&](WPARAM key) {
    PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
    auto* stop = ui::Create<ui::TTimer>(*form, "stop");
    stop->SetInterval(30);
    stop->OnTimer = [&](ui::TObject*) { application.Terminate(); };
    widgets.RunLoop();
    stop->SetEnabled(false);
  };
  press(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*radios[1]));
  press(VK_DOWN);
  EXPECT_EQ(GetFocus(), HandleOf(*radios[2]));
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_FALSE(radios[1]->Checked());
  EXPECT_EQ(SendMessageA(HandleOf(*radios[2]), BM_GETCHECK, 0, 0), BST_CHECKED);
  press(VK_DOWN);
  EXPECT_EQ(GetFocus(), HandleOf(*radios[0])) << "wraps round";
  press(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*ok));
}

TEST_F(Win32Fixture, AFormThatTakesTheFocusGivesItToItsFirstTabStop) {
  ui::TForm* form = NewForm({100, 100, 300, 200});
  auto* second = ui::Create<ui::TButton>(*form, "second");
  second->SetBounds({10, 10, 60, 30});
  second->SetTabOrder(1);
  auto* first = ui::Create<ui::TButton>(*form, "first");
  first->SetBounds({10, 50, 60, 30});
  first->SetTabOrder(0);
  form->SetVisible(true);
  EXPECT_EQ(GetFocus(), HandleOf(*first));
}

}  // namespace
}  // namespace marqel::test
