// What the conformance cases ask of a peer set: an application on its real peers, what its
// native windows show, and what a user does to them. Each peer set's test program has one
// driver (Qt on the offscreen platform, GTK on a headless Wayland compositor, Win32 under Wine)
// and runs the same table of cases (PeerConformance.cpp), so the sets cannot drift apart.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace marqel::ui {
inline void PrintTo(const TRect& r, std::ostream* out) {
  *out << '{' << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << '}';
}
}  // namespace marqel::ui

namespace marqel::test {

class PeerDriver {
 public:
  virtual ~PeerDriver() = default;

  virtual ui::TApplication& Application() = 0;

  // A borderless form, not shown, so that outer bounds and client area are the same.
  ui::TForm& NewForm(ui::TRect bounds) {
    ui::TForm* form = nullptr;
    Application().CreateForm(form);
    form->SetBorderStyle(ui::TBorderStyle::bsNone);
    form->SetBounds(bounds);
    return *form;
  }

  // The native window's bounds: a form's outer bounds on the screen, a control's in its parent's
  // client area.
  virtual ui::TRect NativeBounds(const ui::TControl& control) = 0;
  virtual bool NativeShown(const ui::TControl& control) = 0;
  virtual bool NativeChecked(const ui::TControl& control) = 0;
  // Whether the native widget takes input; a disabled one is drawn greyed.
  virtual bool NativeEnabled(const ui::TControl& control) = 0;
  virtual std::string NativeText(const ui::TControl& control) = 0;
  // The control whose native window has the keyboard focus, if any.
  virtual const ui::TControl* Focused(ui::TForm& form) = 0;

  // What the user does, to the native windows.
  virtual void Click(ui::TControl& control) = 0;
  virtual void TypeAtEnd(ui::TControl& control, const std::string& keys) = 0;
  virtual void RequestClose(ui::TForm& form) = 0;
  virtual void Focus(ui::TControl& control) = 0;
  // A key pressed on the form, for its control that has the focus.
  enum class Key { Tab, BackTab, Up, Down };
  virtual void PressKey(ui::TForm& form, Key key) = 0;

  // Whether the error box is on the screen, and whether the user's input reaches a form now.
  virtual bool ErrorBoxShown() = 0;
  virtual bool TakesInput(ui::TForm& form) = 0;
  // The user's OK on the error box.
  virtual void DismissErrorBox() = 0;

  // Runs the event loop until `done` holds or `milliseconds` have passed; whether it held.
  virtual bool RunUntil(const std::function<bool()>& done, int milliseconds) = 0;
};

// The driver of the peer set this test program is built with.
std::unique_ptr<PeerDriver> MakePeerDriver();

}  // namespace marqel::test
