// A form as a top-level Qt window.
//
// The form's bounds are outer bounds: with a frame, the frame's margins are taken off for the
// client area once the window manager has told them. A borderless form is a frameless window;
// a tool window is a small utility window with a blank title and a close box, kept above the
// others when the form style asks. A form with no width or height is visible in the model while
// nothing of it is mapped. A form that must not take the focus is shown without activating.
// A borderless form with a blank caption is named by the application's title on the display.
#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>
#include <string>

#include "QtControlPeer.h"
#include "ui/Form.h"

namespace marqel::ui::qt {

class QtWidgetSet;

class QtFormPeer : public QtControlPeer {
 public:
  QtFormPeer(TForm& form, QtWidgetSet& widgets);
  ~QtFormPeer() override;

  // Brings the window to the front, with the focus when it takes it.
  void Raise();

  // The native window reports a move or its frame; called by the window itself.
  void NativeMoved();
  void NativeFrameKnown();
  void NativeCloseRequested();
  // Tab (forward) or Backtab: the focus goes to the next stop of the form's tab order.
  void NativeTab(bool forward);
  void NativeEscape();
  // The server says the X window `window` was destroyed. A window that Qt replaced itself is no
  // longer the peer's and no loss; the peer's current window destroyed by another program is: a
  // new native window is made, and the form is told.
  void NativeWindowDestroyed(WId window);

 protected:
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyText() override;
  void ApplyWindowKind() override;
  void ApplyFocus() override;

 private:
  bool FrameChanged();
  void FocusFirstStop();
  // The control of this form whose widget has the window's focus, if any.
  const TControl* FocusedControl() const;
  void NativeWindowLost();
  WId NativeId() const;
  std::string NativeName() const;
  bool SizeDrifted();
  QSize ClientSize() const;

  TForm& form_;
  QtWidgetSet& widgets_;
  Qt::WindowFlags kind_;  // the flags last set, for the kind of native window
  QMargins frame_;
  bool applying_ = false;
};

}  // namespace marqel::ui::qt
