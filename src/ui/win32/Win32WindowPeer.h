// What every peer with a native window does: it holds the window, places it in its parent's
// client area, and applies the control's bounds, visibility, text, font and colour. Kinds of
// control add their own aspects in subclasses.
//
// The parent window passes on what Win32 sends to it about a child (WM_COMMAND notifications,
// WM_NOTIFY, WM_CTLCOLOR*) to the child's peer, found from the child's window.
#pragma once

#include <string>
#include <vector>

#include "ui/SyncPeer.h"
#include "ui/Control.h"
#include "Win32Api.h"
#include "ui/DeviceScale.h"

namespace marqel::ui::win32 {

class Win32WidgetSet;

class Win32WindowPeer : public SyncPeer {
 public:
  Win32WindowPeer(TControl& control, Win32WidgetSet& widgets);
  ~Win32WindowPeer() override;
  Win32WindowPeer(const Win32WindowPeer&) = delete;
  Win32WindowPeer& operator=(const Win32WindowPeer&) = delete;

  HWND Handle() const { return hwnd_; }
  TControl& Control() const { return control_; }

  // The peer of a window that this widget set made, if any.
  static Win32WindowPeer* FromHandle(HWND hwnd);
  // The window a control's children go into: its parent's.
  static HWND ParentHandle(const TControl& control);

  // A WM_COMMAND notification about this window, sent to its parent.
  virtual void Command(WORD /*code*/) {}
  // A WM_NOTIFY from this window or from a window that belongs to it; true when handled.
  virtual bool Notify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  // WM_CTLCOLOR*: sets the text and background colours and returns the background brush.
  virtual HBRUSH Colors(HDC dc);

  // The window's form has a new DPI: the bounds and the font are made again at its scale.
  void Rescale() {
    if (!HasNative()) return;
    ApplyFont();
    ApplyBounds();
  }

 protected:
  // Makes the native child window in the parent's client area and takes it over.
  void CreateChild(const char* className, DWORD style, DWORD exStyle = 0);
  // Takes over a window made by a subclass.
  void Attach(HWND hwnd);
  // Leads a window of this peer's (one beside the main one) back to this peer, for Notify.
  void Claim(HWND hwnd);
  // Sends a window's messages through Filter first, until the peer goes.
  void Subclass(HWND hwnd);
  // A message to a subclassed window: true when it is answered in `result`, false to let the
  // window handle it as usual. DefSubclassProc gives the window's usual handling.
  virtual bool Filter(HWND /*hwnd*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) {
    return false;
  }
  // Destroys a window of this peer's other than the main one.
  void DestroyClaimed(HWND hwnd);

  bool HasNative() const override { return hwnd_ != nullptr; }
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyFont() override;
  void ApplyColor() override;
  void ApplyText() override;
  // Every kind's settings start with whether the control takes input: a disabled window is drawn
  // greyed and takes no clicks, keys or focus.
  void ApplyStyle() override;

  // Device pixels per logical pixel in the window this control is drawn in (Win32Dpi.h).
  DeviceScale Scale() const;

  // Sets the window text without reporting it back as the user's edit.
  void SetNativeText(const std::string& text);
  bool SettingText() const { return settingText_; }
  std::string NativeText() const;

  TControl& control_;
  Win32WidgetSet& widgets_;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR peer);
  void Release(HWND hwnd);

  HWND hwnd_ = nullptr;
  std::vector<HWND> claimed_;
  std::vector<HWND> subclassed_;
  bool settingText_ = false;
};

// The window styles every child window has: siblings clip one another, so a later control lies
// on top of an earlier one.
inline constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

}  // namespace marqel::ui::win32
