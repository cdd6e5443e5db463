#include "Win32FieldPeers.h"

#include <algorithm>

#include "Win32Dpi.h"
#include "Win32WidgetSet.h"
#include "ui/Dispatch.h"

namespace marqel::ui::win32 {
namespace {

DWORD AlignmentStyle(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return ES_CENTER;
    case TAlignment::taRightJustify: return ES_RIGHT;
    case TAlignment::taLeftJustify: break;
  }
  return ES_LEFT;
}

// Turns an extended style bit on or off and lets the frame follow.
void SetExStyleBit(HWND hwnd, DWORD bit, bool on) {
  const LONG_PTR old = GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
  const LONG_PTR wanted = on ? (old | static_cast<LONG_PTR>(bit)) : (old & ~static_cast<LONG_PTR>(bit));
  if (wanted == old) return;
  SetWindowLongPtrA(hwnd, GWL_EXSTYLE, wanted);
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SetStyleBits(HWND hwnd, DWORD mask, DWORD bits) {
  const LONG_PTR old = GetWindowLongPtrA(hwnd, GWL_STYLE);
  const LONG_PTR wanted = (old & ~static_cast<LONG_PTR>(mask)) | static_cast<LONG_PTR>(bits);
  if (wanted == old) return;
  SetWindowLongPtrA(hwnd, GWL_STYLE, wanted);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// The field is an ANSI window: WM_CHAR carries a byte of the system's code page ("€" is 0x80 in
// Western code pages), which the model is given as the Unicode character it stands for.
char32_t CodePointOf(WPARAM ansiChar) {
  const char byte = static_cast<char>(ansiChar);
  wchar_t wide = 0;
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &byte, 1, &wide, 1) != 1) return U'\uFFFD';
  return static_cast<char32_t>(wide);
}

std::string JoinLines(const TStrings& lines) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

}  // namespace

Win32EditPeer::Win32EditPeer(TEdit& edit, Win32WidgetSet& widgets) : Win32WindowPeer(edit, widgets), edit_(edit) {
  CreateChild("EDIT", ES_AUTOHSCROLL | ES_LEFT, edit.Border() ? WS_EX_CLIENTEDGE : 0);
  ApplyAll();
}

void Win32EditPeer::Command(WORD code) {
  if (code == EN_CHANGE && !SettingText()) Deliver(edit_, TextEditedEvent{NativeText()});
}

void Win32EditPeer::ApplyStyle() {
  Win32WindowPeer::ApplyStyle();
  SendMessageA(Handle(), EM_SETREADONLY, edit_.ReadOnly() ? TRUE : FALSE, 0);
  SetExStyleBit(Handle(), WS_EX_CLIENTEDGE, edit_.Border());
}

Win32MemoPeer::Win32MemoPeer(TMemo& memo, Win32WidgetSet& widgets) : Win32WindowPeer(memo, widgets), memo_(memo) {
  CreateChild("EDIT", ES_MULTILINE | (memo.WordWrap() ? 0 : ES_AUTOHSCROLL) | AlignmentStyle(memo.Alignment()),
              WS_EX_CLIENTEDGE);
  Subclass(Handle());
  ApplyAll();
}

void Win32MemoPeer::ApplyLines() { SetNativeText(JoinLines(memo_.Lines())); }

// The strip's layout gives each column eight pixels for each character of its longest text, and
// the edit's margins come out of that room; a right-aligned multi-line edit cannot scroll
// sideways, so it would wrap a row that does not fit. A new font resets the margins.
void Win32MemoPeer::ApplyFont() {
  constexpr int kMargin = 1;
  Win32WindowPeer::ApplyFont();
  const auto margin = static_cast<WORD>(Scale().ToDevice(kMargin));
  SendMessageA(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

void Win32MemoPeer::ApplyStyle() {
  Win32WindowPeer::ApplyStyle();
  SendMessageA(Handle(), EM_SETREADONLY, memo_.ReadOnly() ? TRUE : FALSE, 0);
  SetStyleBits(Handle(), ES_LEFT | ES_CENTER | ES_RIGHT, AlignmentStyle(memo_.Alignment()));
}

// The pointer keeps its arrow over a memo that asks for it, instead of the text cursor.
bool Win32MemoPeer::Filter(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_SETCURSOR || LOWORD(lParam) != HTCLIENT || memo_.Cursor() != TCursor::crArrow) return false;
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
  result = TRUE;
  return true;
}

// The up-down control keeps no number of its own: it only reports steps, which the model
// takes, so its range is any two values that make "up" a step of +1.
Win32SpinEditPeer::Win32SpinEditPeer(TSpinEdit& spin, Win32WidgetSet& widgets) : Win32WindowPeer(spin, widgets), spin_(spin) {
  CreateChild("EDIT", ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE);
  Subclass(Handle());
  upDown_ = CreateWindowExA(0, UPDOWN_CLASSA, "", kChildStyle | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
                            ParentHandle(spin), nullptr, widgets.Instance(), nullptr);
  Claim(upDown_);
  SetWindowPos(upDown_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageA(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);  // for the Up and Down keys
  SendMessageA(upDown_, UDM_SETRANGE32, 0, 1);
  ApplyAll();
}

// The model's bounds hold the field and its buttons, the buttons a scroll bar wide at the right
// (the system's width at the window's DPI).
void Win32SpinEditPeer::ApplyBounds() {
  const DeviceScale scale = Scale();
  const TRect r = scale.ToDevice(spin_.BoundsRect());
  const int buttons = std::min(SystemMetricAt(SM_CXVSCROLL, scale), std::max(r.Width, 0) / 2);
  SetWindowPos(Handle(), nullptr, r.Left, r.Top, std::max(r.Width - buttons, 0), r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(upDown_, nullptr, r.Left + r.Width - buttons, r.Top, buttons, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32SpinEditPeer::ApplyStyle() {
  Win32WindowPeer::ApplyStyle();
  EnableWindow(upDown_, spin_.Enabled() ? TRUE : FALSE);
}

void Win32SpinEditPeer::ApplyVisible() {
  Win32WindowPeer::ApplyVisible();
  ShowWindow(upDown_, spin_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32SpinEditPeer::Command(WORD code) {
  if (code == EN_CHANGE && !SettingText()) Deliver(spin_, TextEditedEvent{NativeText()});
}

bool Win32SpinEditPeer::Notify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != upDown_ || header.code != UDN_DELTAPOS) return false;
  const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
  Deliver(spin_, StepEvent{step.iDelta});
  result = TRUE;  // the up-down control's own position stays as it is
  return true;
}

bool Win32SpinEditPeer::Filter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_CHAR: {
      // Alt comes as WM_SYSCHAR, and Ctrl makes the editing keys' control characters.
      const char32_t character = CodePointOf(wParam);
      if (!TSpinEdit::OffersKey(character, false)) return false;
      if (Deliver(spin_, KeyCharEvent{character})) return false;
      result = 0;
      return true;
    }
    case WM_KILLFOCUS:
      result = DefSubclassProc(hwnd, message, wParam, lParam);
      Deliver(spin_, FocusLostEvent{});
      return true;
    default:
      return false;
  }
}

}  // namespace marqel::ui::win32
