// What every Qt peer does: it holds the native widget, places it on its parent's widget, and
// applies the control's bounds, visibility, font and colour. Kinds of control add their own
// aspects in subclasses.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/SyncPeer.h"
#include "ui/Control.h"

namespace marqel::ui::qt {

class QtControlPeer : public SyncPeer {
 public:
  QtControlPeer(TControl& control, QWidget* widget);
  ~QtControlPeer() override;

  QWidget* Widget() const { return widget_.data(); }
  TControl& Control() const { return control_; }

  // The native widget of a control's parent, where a child's widget goes.
  static QWidget* ParentWidget(const TControl& control);
  // The peer whose widget is `widget` or holds it (a spin box's line edit), if any.
  static QtControlPeer* Holding(QWidget* widget);
  // Gives the keyboard focus to a control's widget.
  static void Focus(const TControl& control, Qt::FocusReason reason);

 protected:
  bool HasNative() const override { return widget_ != nullptr; }
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyFont() override;
  void ApplyColor() override;
  // Every kind's settings start with whether the control takes input.
  void ApplyStyle() override;

  TControl& control_;

 private:
  static void StackAsWindowed(QWidget* widget);
  static void StackAsPainted(QWidget* widget);

  QPointer<QWidget> widget_;
};

}  // namespace marqel::ui::qt
