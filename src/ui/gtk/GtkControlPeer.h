// What every GTK peer does. A control with a native widget (a button, a field, a memo) places
// it on its parent's GtkFixed at its bounds and applies its visibility, font and colour. A
// painted control (a bevel, a label) has no widget: its parent draws it, in creation order,
// under the windowed controls, as the designer's painted controls are drawn.
#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "ui/Control.h"
#include "ui/SyncPeer.h"

namespace marqel::ui::gtk {

class GtkPaintedPeer;

// A control whose children go on a GtkFixed of its own: a form's client area, a group box.
class PeerContainer {
 public:
  virtual ~PeerContainer() = default;
  virtual GtkWidget* Fixed() const = 0;

  void AddPainted(GtkPaintedPeer* peer) { painted_.push_back(peer); }
  void RemovePainted(GtkPaintedPeer* peer);
  // Draws the painted children; runs before the fixed draws its widgets.
  void DrawPainted(cairo_t* cr) const;
  void Redraw() const;

 private:
  std::vector<GtkPaintedPeer*> painted_;
};

// The container a control's children go on, or nullptr.
PeerContainer* ContainerOf(const TControl* control);

class GtkControlPeer : public SyncPeer {
 public:
  GtkControlPeer(TControl& control, GtkWidget* widget);
  ~GtkControlPeer() override;

  GtkWidget* Widget() const { return widget_; }
  TControl& Control() const { return control_; }
  // The widget that takes the keyboard focus for the control.
  virtual GtkWidget* FocusWidget() const { return widget_; }
  // The peer whose widget is `widget` or holds it (a spin edit's entry), if any.
  static GtkControlPeer* Holding(GtkWidget* widget);

 protected:
  bool HasNative() const override { return widget_ != nullptr; }
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyFont() override;
  void ApplyColor() override;
  // Every kind's settings start with whether the control takes input.
  void ApplyStyle() override;
  // Whether the widget's background is the control's colour (fields, memos) or the theme's.
  virtual bool PaintsBackground() const { return false; }

  TControl& control_;

 private:
  GtkWidget* widget_;
};

class GtkPaintedPeer : public SyncPeer {
 public:
  explicit GtkPaintedPeer(TControl& control);
  ~GtkPaintedPeer() override;

  // Draws the control at its bounds on its parent.
  virtual void Paint(cairo_t* cr) const = 0;

 protected:
  bool HasNative() const override { return parent_ != nullptr; }
  void ApplyBounds() override { Redraw(); }
  void ApplyVisible() override { Redraw(); }
  void ApplyFont() override { Redraw(); }
  void ApplyColor() override { Redraw(); }
  void ApplyText() override { Redraw(); }
  void ApplyStyle() override { Redraw(); }
  void Redraw() const;

  TControl& control_;

 private:
  PeerContainer* parent_;
};

}  // namespace marqel::ui::gtk
