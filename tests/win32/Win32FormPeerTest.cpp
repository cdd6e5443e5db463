// Forms as top-level windows: outer bounds, the borderless pop-up, the tool window kept on
// top, the zero-height form that is not shown, activation, the task bar entry, close requests
// and moves by the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Win32Fixture.h"
#include "support/UserActions.h"
#include "ui/Form.h"

namespace marqel::test {
namespace {

using ui::TBorderStyle;
using ui::TFormStyle;

// A style passes when every bit of the wanted mask is set and no bit of the refused mask is. A bit
// in neither mask is left unchecked: "ToolWindowNormal" says nothing of WS_POPUP. A mask of 0
// passes whatever the window has.
struct FormStyleCase {
  const char* name;
  TBorderStyle border;
  TFormStyle formStyle;
  DWORD styleWanted;
  DWORD styleRefused;
  DWORD exStyleWanted;
  DWORD exStyleRefused;
};

class FormStyleTest : public Win32Fixture, public ::testing::WithParamInterface<FormStyleCase> {};

// The outer bounds are the window's rectangle whatever its frame, and a style changed while the
// form is hidden (as the strip floats and docks) is the one the window then has.
TEST_P(FormStyleTest, HasTheStyleAndTheOuterBoundsAsked) {
  const FormStyleCase& c = GetParam();
  // Each pass makes a form of its own, so the second starts from the default style and not from
  // what the first one set.
  for (bool changedLater : {false, true}) {
    SCOPED_TRACE(changedLater ? "style changed after creation" : "style given before creation");
    ui::TForm* form = nullptr;
    application.CreateForm(form);
    if (!changedLater) {
      form->SetBorderStyle(c.border);
      form->SetFormStyle(c.formStyle);
    }
    form->SetBounds({40, 30, 154, 136});
    form->SetVisible(true);
    // The form has been on screen once with its default frame, so the new style must reach a form
    // already shown. The bounds are not set again: 154 x 136 has to survive the change of frame.
    if (changedLater) {
      form->SetVisible(false);
      form->SetBorderStyle(c.border);
      form->SetFormStyle(c.formStyle);
      form->SetVisible(true);
    }
    const RECT outer = WindowRect(*form);
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    EXPECT_EQ(outer.right - outer.left, 154);
    EXPECT_EQ(outer.bottom - outer.top, 136);
    // Compared with the whole mask, not with zero, because WS_CAPTION is two bits (WS_BORDER and
    // WS_DLGFRAME). A window with a border alone would pass a test for non-zero.
    EXPECT_EQ(Style(*form) & c.styleWanted, c.styleWanted);
    EXPECT_EQ(Style(*form) & c.styleRefused, 0u);
    EXPECT_EQ(ExStyle(*form) & c.exStyleWanted, c.exStyleWanted);
    EXPECT_EQ(ExStyle(*form) & c.exStyleRefused, 0u);
    EXPECT_TRUE(IsWindowVisible(HandleOf(*form)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FormStyleTest,
    ::testing::Values(
        FormStyleCase{"BorderlessPopUp", TBorderStyle::bsNone, TFormStyle::fsNormal, WS_POPUP, WS_CAPTION | WS_THICKFRAME,
                      0, WS_EX_TOOLWINDOW | WS_EX_TOPMOST},
        FormStyleCase{"ToolWindowOnTop", TBorderStyle::bsToolWindow, TFormStyle::fsStayOnTop,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX,
                      WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0},
        FormStyleCase{"ToolWindowNormal", TBorderStyle::bsToolWindow, TFormStyle::fsNormal, WS_CAPTION | WS_SYSMENU,
                      WS_THICKFRAME, WS_EX_TOOLWINDOW, WS_EX_TOPMOST}),
    [](const auto& info) { return std::string(info.param.name); });

// The strip is shown borderless first and then turned into a tool window while hidden. The caption
// is a single space, which must reach the window as it is, neither trimmed nor replaced.
TEST_F(Win32Fixture, FloatingStripTitleBarShowsItsBlankCaption) {
  ui::TForm* strip = NewForm({0, 300, 150, 120});
  strip->SetBorderStyle(TBorderStyle::bsNone);
  strip->SetVisible(true);
  strip->SetVisible(false);
  strip->SetBorderStyle(TBorderStyle::bsToolWindow);
  strip->SetCaption(" ");
  strip->SetFormStyle(TFormStyle::fsStayOnTop);
  strip->SetBounds({0, 300, 154, 136});
  strip->SetVisible(true);
  EXPECT_EQ(NativeText(*strip), " ");
  RECT client{};
  // A client rectangle starts at 0, 0, so its bottom is the client height: less than the outer 136
  // by the title bar and the frame.
  GetClientRect(HandleOf(*strip), &client);
  EXPECT_LT(client.bottom, 136) << "the title bar is part of the outer height";
  EXPECT_GT(client.bottom, 0);
}

// The user's own window, active before a form of the program is shown.
class ActivationTest : public Win32Fixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The base class is built first and the test body runs last, so this window is active before the
  // test makes its form.
  ActivationTest() {
    users_ = CreateWindowExA(0, "STATIC", "user's window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400, 200, 100,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(users_);
    SetActiveWindow(users_);
  }
  // Runs before the base class's members go, so the window is destroyed while the application and
  // its widget set still exist.
  ~ActivationTest() override { DestroyWindow(users_); }
  HWND users_;
};

TEST_P(ActivationTest, OnlyAFormThatTakesTheFocusIsActivated) {
  const bool activate = GetParam();
  // Stops the test here if the window did not become active, since the checks below would then say
  // nothing about the form.
  ASSERT_EQ(GetActiveWindow(), users_);
  ui::TForm* form = NewForm({0, 100, 145, 200});
  form->SetBorderStyle(TBorderStyle::bsNone);
  form->SetActivateOnShow(activate);
  form->SetVisible(true);
  // Lets messages still in the queue arrive first, so that a late activation would be seen by the
  // checks.
  Pump();
  EXPECT_TRUE(IsWindowVisible(HandleOf(*form)));
  EXPECT_EQ(GetActiveWindow() == HandleOf(*form), activate);
  // Not implied by the line above: when the form must not be activated, the active window has to
  // be still the user's, not none or a third one.
  EXPECT_EQ(GetActiveWindow() == users_, !activate);
}

INSTANTIATE_TEST_SUITE_P(ActivateOnShow, ActivationTest, ::testing::Bool());

// The forms have no task bar buttons of their own: the application window owns them and has the
// one entry, titled with the application's title, while any form is shown.
TEST_F(Win32Fixture, TheTaskBarEntryIsTitledAndShownWhileAFormIsShown) {
  HWND entry = widgets.AppWindow();
  ui::TForm* strip = NewForm({0, 118, 145, 0});
  ui::TForm* preferences = NewForm({231, 147, 226, 282});
  EXPECT_EQ(GetWindow(HandleOf(*strip), GW_OWNER), entry);
  EXPECT_EQ(GetWindow(HandleOf(*preferences), GW_OWNER), entry);
  // Windows gives a task bar button to a visible window that has no owner and is not a tool
  // window. This check and the next hold the entry to both conditions.
  EXPECT_EQ(GetWindow(entry, GW_OWNER), nullptr);
  EXPECT_EQ(GetWindowLongPtrA(entry, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);

  strip->SetVisible(true);  // no height: nothing is shown
  EXPECT_FALSE(IsWindowVisible(entry));
  preferences->SetVisible(true);
  EXPECT_TRUE(IsWindowVisible(entry));
  char title[64] = {};
  GetWindowTextA(entry, title, sizeof title);
  EXPECT_STREQ(title, "Marqel");
  // The strip is already visible in the model and lacked only a height. With 100 it counts as
  // shown, so hiding the preferences leaves the entry up until the strip is hidden too.
  strip->SetHeight(100);
  preferences->SetVisible(false);
  EXPECT_TRUE(IsWindowVisible(entry));
  strip->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(entry));
}

TEST_F(Win32Fixture, TheTaskBarEntryIsNotOnTheScreen) {
  ui::TForm* form = NewForm();
  form->SetVisible(true);
  RECT entry{};
  GetWindowRect(widgets.AppWindow(), &entry);
  RECT screen{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT overlap{};
  // IntersectRect returns FALSE when the rectangles share no area, so an entry of no size passes
  // as well as one placed outside the screen.
  EXPECT_FALSE(IntersectRect(&overlap, &entry, &screen));
}

// With throughTaskBar set, the request goes to the application window and toMainForm no longer
// picks the target. It then only skips the checks that the other form was hidden.
struct CloseCase {
  const char* name;
  bool toMainForm;
  bool throughTaskBar;
  bool terminates;
};

class CloseTest : public Win32Fixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ACloseRequestEndsTheProgramOrHidesTheForm) {
  const CloseCase& c = GetParam();
  // The form made first is the main form, so the order of these two lines decides which close
  // request ends the program.
  ui::TForm* main = NewForm({0, 100, 145, 100});
  ui::TForm* other = NewForm({231, 147, 226, 282});
  main->SetVisible(true);
  other->SetVisible(true);
  HWND target = c.throughTaskBar ? widgets.AppWindow() : HandleOf(c.toMainForm ? *main : *other);
  // SendMessageA returns after the window has handled the request, so the results can be checked
  // without running the queue.
  SendMessageA(target, WM_CLOSE, 0, 0);
  EXPECT_EQ(application.Terminated(), c.terminates);
  EXPECT_TRUE(IsWindow(HandleOf(*main))) << "closing destroys nothing";
  if (!c.toMainForm) {
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(IsWindowVisible(HandleOf(*other)));
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, CloseTest,
                         ::testing::Values(CloseCase{"MainForm", true, false, true},
                                           CloseCase{"OtherForm", false, false, false},
                                           CloseCase{"TaskBarEntry", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// At log-off the program raises no objection and ends as "X" ends it.
TEST_F(Win32Fixture, TheEndOfTheSessionEndsTheProgramWithoutObjection) {
  ui::TForm* main = NewForm();
  main->SetVisible(true);
  // The query only asks for consent, and the session may yet go on. The program therefore answers
  // TRUE and keeps running until WM_ENDSESSION arrives with TRUE.
  EXPECT_EQ(SendMessageA(widgets.AppWindow(), WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_FALSE(application.Terminated());
  SendMessageA(widgets.AppWindow(), WM_ENDSESSION, TRUE, 0);
  EXPECT_TRUE(application.Terminated());
}

TEST_F(Win32Fixture, AMoveByTheUserBecomesTheFormsOuterPosition) {
  ui::TForm* form = NewForm({0, 300, 154, 136});
  form->SetBorderStyle(TBorderStyle::bsToolWindow);
  form->SetVisible(true);
  // Moves the window behind the model's back, as a drag does, so the form can learn of it only
  // from the window. SWP_NOSIZE makes the two zeros for the size ignored, and the width stays 154.
  SetWindowPos(HandleOf(*form), nullptr, 400, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(form->Left(), 400);
  EXPECT_EQ(form->Top(), 50);
  EXPECT_EQ(form->Width(), 154);
}

}  // namespace
}  // namespace marqel::test
