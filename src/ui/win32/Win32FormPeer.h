// A form as a top-level window, owned by the application window.
//
// The form's Left, Top, Width and Height are its outer bounds, and so is the rectangle that
// Win32 positions a window by, frame and title bar included. A borderless form is a pop-up; a
// tool window has a small title bar with its caption and a close box and no task bar button;
// the stay-on-top style makes it a topmost window. The bounds are logical pixels, the window's
// device pixels at its DPI (Win32Dpi.h): a move by the user is reported in logical pixels, and
// when the form is dragged onto a monitor of another DPI it takes the place Windows suggests
// and draws its size, its controls and their fonts at the new scale. A form with no width or height is visible in
// the model while nothing of it is shown. A form that must not take the focus is shown on top
// without being activated. The form paints its painted children (bevels, labels); a form is
// painted, with its controls, as it is shown.
#pragma once

#include "Win32WindowPeer.h"
#include "ui/Form.h"

namespace marqel::ui::win32 {

class Win32FormPeer : public Win32WindowPeer {
 public:
  Win32FormPeer(TForm& form, Win32WidgetSet& widgets);
  ~Win32FormPeer() override;

  TForm& Form() const { return form_; }

  // Registers the window class of forms, once per process.
  static void RegisterWindowClass(HINSTANCE instance);

 protected:
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyWindowKind() override;
  void ApplyFocus() override;
  void ApplyFont() override {}
  // A top-level window's input is the system's to switch off and on again (the error box does,
  // while it is up): the form leaves it alone.
  void ApplyStyle() override {}

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void EraseBackground(HDC dc);
  void ReportMove();
  void ChangeDpi(int dpi, const RECT& suggested);
  void RescaleChildren(const TControl& parent);
  void FocusFirstControl();

  TForm& form_;
  bool applying_ = false;
  HWND lastFocus_ = nullptr;
};

}  // namespace marqel::ui::win32
