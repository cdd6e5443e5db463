/*
 * Ties native windows to their peer and carries the control's state over to them. Claim stores the
 * peer in a window property, which FromHandle reads back, so messages and focus handles can be
 * traced to a control. Subclass routes a window's messages through Filter first. The Apply methods
 * read the model afresh each time and act on the main window hwnd_, while claimed_ lists every
 * window the destructor has to destroy.
 */
#include "Win32WindowPeer.h"

#include "Win32Dpi.h"
#include "Win32WidgetSet.h"

namespace marqel::ui::win32 {
namespace {
// The window property that leads from a native window to its peer.
constexpr const char* kPeerProperty = "Marqel.Peer";
}  // namespace

Win32WindowPeer::Win32WindowPeer(TControl& control, Win32WidgetSet& widgets) : control_(control), widgets_(widgets) {}

// The windows forget their peer first, so nothing they send while they go reaches the model.
Win32WindowPeer::~Win32WindowPeer() {
  while (!claimed_.empty()) DestroyClaimed(claimed_.back());
}

// Each list records what was really installed, so only that is undone and a second call does
// nothing. Taking the window off claimed_ is also what ends the destructor's loop.
void Win32WindowPeer::Release(HWND hwnd) {
  if (std::erase(subclassed_, hwnd) > 0) RemoveWindowSubclass(hwnd, &SubclassProc, 0);
  if (std::erase(claimed_, hwnd) > 0) RemovePropA(hwnd, kPeerProperty);
}

// DestroyWindow sends messages before it returns, so the links to the peer are cut first. The
// handle comes by value because the destructor passes claimed_.back(), an element that Release
// erases.
void Win32WindowPeer::DestroyClaimed(HWND hwnd) {
  Release(hwnd);
  if (hwnd == hwnd_) hwnd_ = nullptr;
  DestroyWindow(hwnd);
}

// The destructor walks claimed_ alone, so a window subclassed here must be claimed too if its
// subclass is to be removed there.
void Win32WindowPeer::Subclass(HWND hwnd) {
  if (hwnd == nullptr) return;
  SetWindowSubclass(hwnd, &SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
  subclassed_.push_back(hwnd);
}

LRESULT CALLBACK Win32WindowPeer::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR peer) {
  LRESULT result = 0;
  if (reinterpret_cast<Win32WindowPeer*>(peer)->Filter(hwnd, message, wParam, lParam, result)) return result;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

Win32WindowPeer* Win32WindowPeer::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  return static_cast<Win32WindowPeer*>(GetPropA(hwnd, kPeerProperty));
}

HWND Win32WindowPeer::ParentHandle(const TControl& control) {
  if (control.Parent() == nullptr) return nullptr;
  auto* parent = dynamic_cast<Win32WindowPeer*>(control.Parent()->Peer());
  return parent == nullptr ? nullptr : parent->Handle();
}

// The window starts empty, without a size and, lacking WS_VISIBLE, hidden; the Apply methods give
// it the rest.
void Win32WindowPeer::CreateChild(const char* className, DWORD style, DWORD exStyle) {
  HWND hwnd = CreateWindowExA(exStyle, className, "", kChildStyle | style, 0, 0, 0, 0, ParentHandle(control_),
                              nullptr, widgets_.Instance(), nullptr);
  Attach(hwnd);
  // Later controls lie above earlier ones.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// If creation failed, hwnd_ stays null and nothing is claimed, so HasNative reports false.
void Win32WindowPeer::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  Claim(hwnd);
}

void Win32WindowPeer::Claim(HWND hwnd) {
  if (hwnd == nullptr) return;
  SetPropA(hwnd, kPeerProperty, this);
  claimed_.push_back(hwnd);
}

DeviceScale Win32WindowPeer::Scale() const { return ScaleOf(hwnd_); }

void Win32WindowPeer::ApplyBounds() {
  // At 200 %, logical bounds of 10, 20 with size 80 by 30 become 20, 40 with size 160 by 60.
  const TRect r = Scale().ToDevice(control_.BoundsRect());
  SetWindowPos(hwnd_, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// SW_SHOWNA shows the window without activating it.
void Win32WindowPeer::ApplyVisible() { ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE); }

void Win32WindowPeer::ApplyFont() {
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(widgets_.Look().Font(control_.Font(), Scale())), TRUE);
}

// Colours are asked for by the system when it paints (WM_CTLCOLOR*); a change only repaints.
void Win32WindowPeer::ApplyColor() { InvalidateRect(hwnd_, nullptr, TRUE); }

void Win32WindowPeer::ApplyText() { SetNativeText(control_.Text()); }

void Win32WindowPeer::ApplyStyle() { EnableWindow(hwnd_, control_.Enabled() ? TRUE : FALSE); }

HBRUSH Win32WindowPeer::Colors(HDC dc) {
  SetTextColor(dc, ToColorRef(control_.Font().Color));
  SetBkColor(dc, ToColorRef(control_.Color()));
  return widgets_.Look().Brush(control_.Color());
}

void Win32WindowPeer::SetNativeText(const std::string& text) {
  // Setting equal text again would put an edit's caret back to the start. The flag below covers
  // change notifications, which arrive while SetWindowTextA is still running.
  if (NativeText() == text) return;
  settingText_ = true;
  SetWindowTextA(hwnd_, text.c_str());
  settingText_ = false;
}

std::string Win32WindowPeer::NativeText() const {
  // The length excludes the terminator and may be larger than the real text, so the count actually
  // copied decides: "abc" gets a buffer of 4 and is cut to 3.
  const int length = GetWindowTextLengthA(hwnd_);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(hwnd_, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied < 0 ? 0 : copied));
  return text;
}

}  // namespace marqel::ui::win32
