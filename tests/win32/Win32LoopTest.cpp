// The message loop: a quit request left by a program that ended before its loop, and the error
// report as the system's message box. What every peer set's loop does (ticks, the error box's
// modality, Tab and the arrow keys) is held by the conformance cases.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "Win32Fixture.h"
#include "ui/Timer.h"

namespace marqel::test {
namespace {

// A program that ends before its loop runs leaves no quit request behind for a later loop of
// the same thread.
TEST_F(Win32Fixture, AnEndAskedForBeforeTheLoopRunsDoesNotEndALaterLoop) {
  {
    // The inner scope destroys this widget set before the fixture's loop starts. A quit message
    // left in the thread's queue would end that loop before the second tick.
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
// filled in, and presses OK. It looks for up to 30 s: Wine on a loaded machine can take seconds
// to show a box, and the watch ends as soon as the box is read.
class BoxWatcher {
 public:
  BoxWatcher()
      : thread_([this] {
          for (int i = 0; i < 3000 && text_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            box_ = FindWindowA("#32770", "Marqel");
            if (box_ == nullptr) continue;
            char text[256] = {};
            GetDlgItemTextA(box_, 0xFFFF, text, sizeof text);
            text_ = text;
          }
          if (box_ == nullptr) return;
          EnumChildWindows(box_, &FindIcon, reinterpret_cast<LPARAM>(&hasIcon_));
          PostMessageA(box_, WM_COMMAND, IDOK, 0);
        }) {}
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
  // Returning TRUE keeps the enumeration going through all children. The static control's type is
  // a value in the low style bits, not a flag, hence the mask before comparing with SS_ICON.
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
  // Members are initialised in the order of declaration, so the thread comes last: it writes to
  // the others as soon as it starts.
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

}  // namespace
}  // namespace marqel::test
