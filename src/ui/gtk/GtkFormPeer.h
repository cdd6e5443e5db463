// A form as a layer surface on the left output (wlr layer-shell through gtk-layer-shell), kept
// there while outputs come and go.
//
// The form's Left and Top become the surface's margins from the output's top-left corner, its
// Width and Height the surface's size. Every form lies on the top layer, above ordinary windows
// and beneath a full-screen one, as the X11 program's windows do. A borderless form that takes
// no focus is the docked strip; a tool window (the floating strip) has a frame, a blank title
// bar and a close box drawn here, and moves by its own drag; a form that takes the focus when
// shown (the preferences) takes the keyboard when clicked. A form with no width or height is
// visible in the model while nothing of it is mapped.
#pragma once

#include "GtkControlPeer.h"
#include "ui/Form.h"

namespace marqel::ui::gtk {

class GtkFormPeer : public GtkControlPeer, public PeerContainer {
 public:
  explicit GtkFormPeer(TForm& form);

  GtkWidget* Fixed() const override { return client_; }

  // The frame a tool window has around its client area, drawn here.
  static constexpr int kFrameSide = kToolWindowFrame.Side;
  static constexpr int kFrameTop = kToolWindowFrame.Top;
  static constexpr int kFrameBottom = kToolWindowFrame.Bottom;
  // The height of the close box in the title bar.
  static constexpr int kCaptionButtonHeight = 10;

 protected:
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyWindowKind() override;
  void ApplyText() override;
  void ApplyColor() override;
  void ApplyFont() override {}
  void ApplyFocus() override;

 private:
  static gboolean OnDrawFrame(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean OnDrawClient(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean OnPress(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static gboolean OnRelease(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer self);
  static gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self);
  // Tab and Shift+Tab go the control layer's way; a shown window that takes the focus gives it
  // to its first stop.
  void Tab(bool forward);
  void FocusFirstStop();
  // The control of this form whose widget has the window's focus, if any.
  const TControl* FocusedControl() const;

  bool Framed() const;
  bool InCloseBox(double x, double y) const;

  TForm& form_;
  GtkWidget* frame_;   // the surface's whole area: the frame and title bar of a tool window
  GtkWidget* client_;  // the client area, where the controls go
  bool dragging_ = false;
  bool pressedClose_ = false;
  int pressLeft_ = 0, pressTop_ = 0;
  double pressX_ = 0, pressY_ = 0;
};

}  // namespace marqel::ui::gtk
