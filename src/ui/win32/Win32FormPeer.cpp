#include "Win32FormPeer.h"

#include "Win32ChildMessages.h"
#include "Win32Dpi.h"
#include "Win32GraphicPeers.h"
#include "Win32Resources.h"
#include "Win32WidgetSet.h"
#include "ui/Dispatch.h"
#include "ui/KeyNavigation.h"

namespace marqel::ui::win32 {
namespace {

constexpr const char* kClassName = "MarqelForm";

struct WindowStyles {
  DWORD style;
  DWORD exStyle;
};

WindowStyles StylesOf(const TForm& form) {
  WindowStyles styles{WS_CLIPCHILDREN, 0};
  switch (form.BorderStyle()) {
    case TBorderStyle::bsNone:
      styles.style |= WS_POPUP;
      break;
    case TBorderStyle::bsToolWindow:
      styles.style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
      styles.exStyle |= WS_EX_TOOLWINDOW;
      break;
    case TBorderStyle::bsSingle:
      styles.style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
      break;
  }
  if (form.FormStyle() == TFormStyle::fsStayOnTop) styles.exStyle |= WS_EX_TOPMOST;
  return styles;
}

HWND ZOrderPlace(const TForm& form) {
  return form.FormStyle() == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_TOP;
}

}  // namespace

void Win32FormPeer::RegisterWindowClass(HINSTANCE instance) {
  RegisterWindowClassOnce(instance, kClassName, &WindowProc);
}

Win32FormPeer::Win32FormPeer(TForm& form, Win32WidgetSet& widgets) : Win32WindowPeer(form, widgets), form_(form) {
  RegisterWindowClass(widgets.Instance());
  const WindowStyles styles = StylesOf(form);
  const TRect r = ScaleOf(nullptr).ToDevice(form.BoundsRect());
  HWND hwnd = CreateWindowExA(styles.exStyle, kClassName, form.Caption().c_str(), styles.style, r.Left, r.Top,
                              r.Width, r.Height, widgets.AppWindow(), nullptr, widgets.Instance(), nullptr);
  Attach(hwnd);
  ApplyAll();
}

Win32FormPeer::~Win32FormPeer() {
  widgets_.FormShown(form_, false);
  ForgetWindowDpi(Handle());
}

// A focus the user asked for: the window comes to the foreground, also one that shows without
// activating; the program that asked (marqel.exe --show) allowed it first.
void Win32FormPeer::ApplyFocus() {
  const TControl* control = form_.RequestedFocus();
  if (control == nullptr) return;
  SetForegroundWindow(Handle());
  if (auto* peer = dynamic_cast<Win32WindowPeer*>(control->Peer())) SetFocus(peer->Handle());
}

// Win32 cannot make a window topmost through its extended style alone: the z-order is set
// with the frame change.
void Win32FormPeer::ApplyWindowKind() {
  HWND hwnd = Handle();
  const WindowStyles styles = StylesOf(form_);
  const LONG_PTR visible = GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE;
  applying_ = true;
  SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(styles.style) | visible);
  SetWindowLongPtrA(hwnd, GWL_EXSTYLE, styles.exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST));
  const HWND place = form_.FormStyle() == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST;
  SetWindowPos(hwnd, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  applying_ = false;
  ApplyBounds();
}

// Where a device position already reads as the logical one (the user has just dragged the
// window there), the window stays: at a scale of 1.5 a drag to device x 301 is logical x 201,
// whose own device x is 302.
void Win32FormPeer::ApplyBounds() {
  const DeviceScale scale = Scale();
  TRect r = scale.ToDevice(form_.BoundsRect());
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  if (scale.ToLogical(outer.left) == form_.Left()) r.Left = outer.left;
  if (scale.ToLogical(outer.top) == form_.Top()) r.Top = outer.top;
  applying_ = true;
  SetWindowPos(Handle(), nullptr, r.Left, r.Top, std::max(r.Width, 0), std::max(r.Height, 0),
               SWP_NOZORDER | SWP_NOACTIVATE);
  applying_ = false;
  ApplyVisible();
}

// A form that appears is painted at once, with its controls, not at the loop's next turn: the
// handler that shows it may be held up before it returns (under Wine with no window manager,
// hiding a window with a title bar, as "?" hides the floating strip, waits two seconds for a
// window manager's answer), and the form would stand unpainted on the screen meanwhile.
void Win32FormPeer::ApplyVisible() {
  HWND hwnd = Handle();
  const bool mapped = form_.Showing();
  if (mapped != (IsWindowVisible(hwnd) != FALSE)) {
    applying_ = true;
    if (!mapped) {
      ShowWindow(hwnd, SW_HIDE);
    } else if (form_.ActivateOnShow()) {
      ShowWindow(hwnd, SW_SHOW);
      SetWindowPos(hwnd, ZOrderPlace(form_), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetForegroundWindow(hwnd);
    } else {
      ShowWindow(hwnd, SW_SHOWNOACTIVATE);
      SetWindowPos(hwnd, ZOrderPlace(form_), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (mapped) RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    applying_ = false;
  }
  widgets_.FormShown(form_, mapped);
}

// The control that had the focus when the window was left gets it back; the first in the Tab
// order otherwise.
void Win32FormPeer::FocusFirstControl() {
  HWND hwnd = Handle();
  if (lastFocus_ != nullptr && IsChild(hwnd, lastFocus_) && IsWindowVisible(lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  ui::FocusFirstStop(form_, nullptr, [](TControl& first) {
    if (auto* peer = dynamic_cast<Win32WindowPeer*>(first.Peer())) SetFocus(peer->Handle());
  });
}

void Win32FormPeer::ReportMove() {
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  const DeviceScale scale = Scale();
  const int left = scale.ToLogical(outer.left);
  const int top = scale.ToLogical(outer.top);
  if (left == form_.Left() && top == form_.Top()) return;
  Deliver(form_, MovedEvent{left, top});
}

// The form goes where Windows suggests, at its logical size in the new scale; the move is the
// user's (the drag that took the form to the other monitor).
void Win32FormPeer::ChangeDpi(int dpi, const RECT& suggested) {
  KeepWindowDpi(Handle(), dpi);
  const DeviceScale scale = Scale();
  applying_ = true;
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, scale.ToDevice(std::max(form_.Width(), 0)),
               scale.ToDevice(std::max(form_.Height(), 0)), SWP_NOZORDER | SWP_NOACTIVATE);
  applying_ = false;
  RescaleChildren(form_);
  InvalidateRect(Handle(), nullptr, TRUE);
  ReportMove();
}

void Win32FormPeer::RescaleChildren(const TControl& parent) {
  for (const TControl* child : parent.Controls()) {
    if (auto* window = dynamic_cast<Win32WindowPeer*>(child->Peer())) window->Rescale();
    if (auto* graphic = dynamic_cast<Win32GraphicPeer*>(child->Peer())) graphic->Changed(Aspect::Bounds);
    RescaleChildren(*child);
  }
}

void Win32FormPeer::EraseBackground(HDC dc) {
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, widgets_.Look().Brush(form_.Color()));
}

void Win32FormPeer::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(Handle(), &paint);
  PaintGraphicChildren(form_, dc);
  EndPaint(Handle(), &paint);
}

LRESULT CALLBACK Win32FormPeer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = dynamic_cast<Win32FormPeer*>(FromHandle(hwnd));
  if (peer == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  return peer->HandleMessage(message, wParam, lParam);
}

LRESULT Win32FormPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = Handle();
  LRESULT result = 0;
  if (HandleChildMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CLOSE:
      Deliver(form_, CloseRequestEvent{});
      return 0;
    case WM_ERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!applying_ && (position->flags & SWP_NOMOVE) == 0) ReportMove();
      break;
    }
    case WM_DPICHANGED:
      ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (IsChild(hwnd, focus)) lastFocus_ = focus;
      }
      break;
    case WM_SETFOCUS:
      FocusFirstControl();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace marqel::ui::win32
