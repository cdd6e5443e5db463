// The conformance cases' driver for the Win32 peers, under Wine: the system's own windows, user
// actions as the messages the system sends for them, and the widget set's own message loop.
#include <chrono>

#include "ui/Timer.h"
#include "ui/conformance/PeerDriver.h"
#include "ui/win32/Win32WidgetSet.h"
#include "ui/win32/Win32WindowPeer.h"

namespace marqel::test {
namespace {

class Win32Driver : public PeerDriver {
 public:
  ui::TApplication& Application() override { return application_; }

  ui::TRect NativeBounds(const ui::TControl& control) override {
    HWND hwnd = Handle(control);
    RECT r{};
    GetWindowRect(hwnd, &r);
    if (control.Parent() != nullptr) MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }

  bool NativeShown(const ui::TControl& control) override { return IsWindowVisible(Handle(control)) != FALSE; }

  bool NativeChecked(const ui::TControl& control) override {
    return SendMessageA(Handle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  bool NativeEnabled(const ui::TControl& control) override { return IsWindowEnabled(Handle(control)) != FALSE; }

  std::string NativeText(const ui::TControl& control) override {
    char text[512] = {};
    GetWindowTextA(Handle(control), text, sizeof text);
    return text;
  }

  const ui::TControl* Focused(ui::TForm&) override {
    const ui::win32::Win32WindowPeer* peer = ui::win32::Win32WindowPeer::FromHandle(GetFocus());
    return peer == nullptr ? nullptr : &peer->Control();
  }

  void Click(ui::TControl& control) override { SendMessageA(Handle(control), BM_CLICK, 0, 0); }

  void TypeAtEnd(ui::TControl& control, const std::string& keys) override {
    HWND edit = Handle(control);
    for (char key : keys) {
      SendMessageA(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
      SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 0);
    }
  }

  void RequestClose(ui::TForm& form) override { SendMessageA(Handle(form), WM_CLOSE, 0, 0); }

  void Focus(ui::TControl& control) override { SetFocus(Handle(control)); }

  // The Tab and arrow keys are the message loop's to handle, as they are in the program; Shift
  // is held down in the thread's keyboard state, where the loop looks for it.
  void PressKey(ui::TForm&, Key key) override {
    const WPARAM codes[] = {VK_TAB, VK_TAB, VK_UP, VK_DOWN};
    BYTE keyboard[256] = {};
    GetKeyboardState(keyboard);
    const BYTE shift = keyboard[VK_SHIFT];
    if (key == Key::BackTab) keyboard[VK_SHIFT] = 0x80;
    SetKeyboardState(keyboard);
    PostMessageA(GetFocus(), WM_KEYDOWN, codes[static_cast<int>(key)], 0);
    RunUntil([] { return false; }, 30);
    keyboard[VK_SHIFT] = shift;
    SetKeyboardState(keyboard);
  }

  // The system's error box is modal to the task: it turns off every window of the thread.
  bool TakesInput(ui::TForm& form) override { return IsWindowEnabled(Handle(form)) != FALSE; }

  bool ErrorBoxShown() override { return ErrorBox() != nullptr; }

  void DismissErrorBox() override {
    if (HWND box = ErrorBox()) PostMessageA(box, WM_COMMAND, IDOK, 0);
  }

  // The widget set's own loop, left by a timer of the driver's that watches `done`.
  bool RunUntil(const std::function<bool()>& done, int milliseconds) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    bool held = done();
    if (held) return true;
    ui::TForm* host = application_.MainForm();
    if (host == nullptr) return false;
    auto* watch = ui::Create<ui::TTimer>(*host, "watch");
    watch->SetInterval(5);
    watch->OnTimer = [&](ui::TObject*) {
      held = done();
      if (held || std::chrono::steady_clock::now() >= deadline) widgets_.Quit();
    };
    widgets_.RunLoop();
    watch->SetEnabled(false);
    return held;
  }

 private:
  // The message box of this thread, if one is up.
  static HWND ErrorBox() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  static BOOL CALLBACK FindMessageBox(HWND hwnd, LPARAM found) {
    char name[16] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpA(name, "#32770") != 0 || IsWindowVisible(hwnd) == FALSE) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }

  static HWND Handle(const ui::TControl& control) {
    auto* peer = dynamic_cast<ui::win32::Win32WindowPeer*>(control.Peer());
    return peer == nullptr ? nullptr : peer->Handle();
  }

  ui::win32::Win32WidgetSet widgets_;
  ui::TApplication application_{widgets_};
};

}  // namespace

std::unique_ptr<PeerDriver> MakePeerDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace marqel::test
