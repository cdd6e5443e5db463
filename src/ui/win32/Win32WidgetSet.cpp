/*
 * Connects the portable controls to Win32: a visitor picks the peer class for each control, and
 * one message loop feeds the windows those peers make. RunLoop offers every message to the Tab,
 * arrow and Escape handlers before normal dispatch. These go from a window handle to its peer and
 * on to the model, which chooses the new focus and calls FocusWindow to set it. The peers share
 * this object's fonts and brushes through look_, while timers and the task bar entry hang on
 * appWindow_.
 */
#include "Win32WidgetSet.h"

#include "Win32ButtonPeers.h"
#include "Win32Dpi.h"
#include "Win32FieldPeers.h"
#include "Win32FormPeer.h"
#include "Win32GraphicPeers.h"
#include "Win32GroupPeer.h"
#include "Win32TimerPeer.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/ControlVisitor.h"
#include "ui/Dispatch.h"
#include "ui/GroupBox.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/KeyNavigation.h"

namespace marqel::ui::win32 {
namespace {

// The peer of each kind of control: leaving a kind out makes this class abstract, and the
// build fails below.
class Win32PeerFactory final : public ControlVisitor {
 public:
  explicit Win32PeerFactory(Win32WidgetSet& widgets) : widgets_(widgets) {}

  // Null until Accept has called one of the Visit methods; CreatePeer then takes it out.
  std::unique_ptr<ControlPeer> peer;

  void Visit(TForm& form) override { Make<Win32FormPeer>(form); }
  void Visit(TLabel& label) override { Make<Win32LabelPeer>(label); }
  void Visit(TBevel& bevel) override { Make<Win32BevelPeer>(bevel); }
  void Visit(TButton& button) override { Make<Win32ButtonPeer>(button); }
  // BS_CHECKBOX and BS_RADIOBUTTON are the styles without automatic checking: a click only
  // notifies the parent, and the mark changes when the program sets it.
  void Visit(TCheckBox& box) override { Make<Win32CheckPeer>(box, DWORD{BS_CHECKBOX}); }
  void Visit(TRadioButton& radio) override { Make<Win32CheckPeer>(radio, DWORD{BS_RADIOBUTTON}); }
  void Visit(TEdit& edit) override { Make<Win32EditPeer>(edit); }
  void Visit(TMemo& memo) override { Make<Win32MemoPeer>(memo); }
  void Visit(TSpinEdit& spin) override { Make<Win32SpinEditPeer>(spin); }
  void Visit(TGroupBox& group) override { Make<Win32GroupPeer>(group); }
  void Visit(TRadioGroup& group) override { Make<Win32GroupPeer>(group); }

 private:
  // Extra arguments follow the two that every peer takes, so a check box ends up as
  // Win32CheckPeer(box, widgets_, BS_CHECKBOX).
  template <class Peer, class Control, class... Extra>
  void Make(Control& control, Extra... extra) {
    peer = std::make_unique<Peer>(control, widgets_, extra...);
  }

  Win32WidgetSet& widgets_;
};

// A control whose peer is missing or has no native window of its own is passed over, and the focus
// stays where it was.
void FocusWindow(TControl& control) {
  if (auto* peer = dynamic_cast<Win32WindowPeer*>(control.Peer())) SetFocus(peer->Handle());
}

void InitCommonControlsOnce() {
  // The static's initialiser runs once per process, however many widget sets are made. The up-down
  // class has to be registered before a window of it can be created.
  static const bool done = [] {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS;
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)done;
}

}  // namespace

Win32WidgetSet::Win32WidgetSet(HINSTANCE instance) : instance_(instance), appWindow_(instance) {
  InitCommonControlsOnce();
}

// A quit request that no loop took (the program ended before its loop ran) is dropped, so it
// cannot end a later loop of the same thread.
Win32WidgetSet::~Win32WidgetSet() {
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

std::unique_ptr<ControlPeer> Win32WidgetSet::CreatePeer(TControl& control) {
  Win32PeerFactory factory(*this);
  control.Accept(factory);
  // The peer is a member of the factory, not a local variable, so without std::move this would be
  // a copy, which unique_ptr does not allow.
  return std::move(factory.peer);
}

std::unique_ptr<TimerPeer> Win32WidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<Win32TimerPeer>(timer, appWindow_);
}

void Win32WidgetSet::RunLoop() {
  MSG message;
  // GetMessageA gives 0 for the quit message and -1 for an error; comparing with > 0 ends the loop
  // on both.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // A key that a handler takes is neither translated nor dispatched, so the focused control
    // never sees it, nor a character made from it.
    if (HandleTabKey(message) || HandleArrowKey(message) || HandleEscapeKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Win32 leaves the loop when it reaches the quit message, after the running handler.
void Win32WidgetSet::Quit() { PostQuitMessage(0); }

void Win32WidgetSet::ShowErrorBox(const std::string& text, const std::string& caption,
                                  std::function<void()> onClosed) {
  // The call returns only when the box is closed, so onClosed has run by the time ShowErrorBox
  // returns.
  MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  onClosed();
}

void Win32WidgetSet::Beep() { MessageBeep(MB_OK); }

int Win32WidgetSet::TextWidth(const TFont& font, const std::string& text) {
  // At 200 % a text 80 device pixels wide is reported as 40. It is measured with the scaled font
  // because glyph widths do not grow exactly with the scale.
  const DeviceScale scale = DeviceScale::FromDpi(SystemDpi());
  return scale.ToLogical(DeviceTextWidth(font, text, scale));
}

int Win32WidgetSet::DeviceTextWidth(const TFont& font, const std::string& text, const DeviceScale& scale) {
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return 0;
  // The previous font is selected back before the DC is released, so the look's font does not stay
  // selected in it.
  HGDIOBJ old = SelectObject(dc, look_.Font(font, scale));
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

void Win32WidgetSet::FormShown(const TForm& form, bool shown) {
  const ShownForms::TaskBarEntry entry = shownForms_.Set(form, shown);
  appWindow_.ShowTaskBarEntry(entry.shown, entry.title);
}

// The arrow keys on a radio button move the focus to the next one of its group and check it.
bool Win32WidgetSet::HandleArrowKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const WPARAM key = message.wParam;
  if (key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT) return false;
  const Win32WindowPeer* focused = Win32WindowPeer::FromHandle(GetFocus());
  // With the focus on anything but a radio button the cast gives null, and the arrow key goes on
  // to the control, such as an edit moving its caret.
  auto* radio = focused == nullptr ? nullptr : dynamic_cast<TRadioButton*>(&focused->Control());
  if (radio == nullptr) return false;
  ArrowFrom(*radio, key == VK_DOWN || key == VK_RIGHT, FocusWindow);
  return true;
}

// Escape in a form goes to the form; a form that does nothing with it leaves it to the control.
bool Win32WidgetSet::HandleEscapeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return false;
  // The key message is addressed to the focused child window; GA_ROOT climbs from there to the
  // top-level window, which is the one that has the form's peer.
  auto* form = dynamic_cast<Win32FormPeer*>(Win32WindowPeer::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
  return form != nullptr && Deliver(form->Form(), EscapeEvent{});
}

bool Win32WidgetSet::HandleTabKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  // The high bit of GetKeyState means the key is down. Tab with Ctrl or Alt is no move through the
  // form and takes the usual way.
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) return false;
  auto* form = dynamic_cast<Win32FormPeer*>(Win32WindowPeer::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
  if (form == nullptr) return false;
  const Win32WindowPeer* focused = Win32WindowPeer::FromHandle(GetFocus());
  const bool forward = (GetKeyState(VK_SHIFT) & 0x8000) == 0;
  TabFrom(form->Form(), focused == nullptr ? nullptr : &focused->Control(), forward, FocusWindow);
  // Tab counts as handled even if the focus found no other place to go, so no control in a form
  // receives a plain Tab as input.
  return true;
}

}  // namespace marqel::ui::win32
