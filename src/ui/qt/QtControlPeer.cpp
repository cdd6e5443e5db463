/*
 * Ties a native widget to its peer and keeps painted controls beneath windowed ones. The
 * constructor stores the peer's address as a widget property, which Holding later finds by
 * climbing the parent widgets, and then settles the stacking order. The Apply methods copy the
 * model's state to the widget and use widget_ unchecked, so HasNative must hold when they run.
 */
#include "QtControlPeer.h"

#include "QtLook.h"
#include "ui/GraphicControl.h"

namespace marqel::ui::qt {
namespace {
constexpr const char* kWindowed = "marqelWindowed";
constexpr const char* kPeer = "marqelPeer";
}

// Painted controls (bevels, labels) lie below the windowed ones (buttons, fields, boxes) of the
// same parent, whatever their creation order; the model says which a control is.
QtControlPeer::QtControlPeer(TControl& control, QWidget* widget) : control_(control), widget_(widget) {
  widget->setProperty(kPeer, QVariant::fromValue(static_cast<void*>(this)));
  if (control.Parent() == nullptr) return;
  if (dynamic_cast<const TGraphicControl*>(&control) != nullptr) {
    StackAsPainted(widget);
  } else {
    StackAsWindowed(widget);
  }
}

QtControlPeer* QtControlPeer::Holding(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant peer = widget->property(kPeer);
    if (peer.isValid()) return static_cast<QtControlPeer*>(peer.value<void*>());
  }
  return nullptr;
}

void QtControlPeer::Focus(const TControl& control, Qt::FocusReason reason) {
  auto* peer = dynamic_cast<QtControlPeer*>(control.Peer());
  if (peer != nullptr && peer->Widget() != nullptr) peer->Widget()->setFocus(reason);
}

// A parent widget deletes its children, which leaves their QPointers null and this delete without
// effect, so parent and child peers can go in either order.
QtControlPeer::~QtControlPeer() { delete widget_.data(); }

// The parent's peer must exist before the child's widget is made: a widget created with nullptr as
// its parent is a window of its own.
QWidget* QtControlPeer::ParentWidget(const TControl& control) {
  if (control.Parent() == nullptr) return nullptr;
  auto* parentPeer = dynamic_cast<QtControlPeer*>(control.Parent()->Peer());
  return parentPeer == nullptr ? nullptr : parentPeer->Widget();
}

void QtControlPeer::ApplyBounds() {
  const TRect& r = control_.BoundsRect();
  widget_->setGeometry(r.Left, r.Top, r.Width, r.Height);
}

void QtControlPeer::ApplyStyle() { widget_->setEnabled(control_.Enabled()); }

void QtControlPeer::ApplyVisible() { widget_->setVisible(control_.Visible()); }

void QtControlPeer::ApplyFont() {
  widget_->setFont(ToQFont(control_.Font()));
  // Changes a copy of the current palette, so the colours set by ApplyColor stay.
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::WindowText, ToQColor(control_.Font().Color));
  palette.setColor(QPalette::Text, ToQColor(control_.Font().Color));
  palette.setColor(QPalette::ButtonText, ToQColor(control_.Font().Color));
  widget_->setPalette(palette);
}

void QtControlPeer::ApplyColor() {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(control_.Color()));
  palette.setColor(QPalette::Base, ToQColor(control_.Color()));
  widget_->setPalette(palette);
}

void QtControlPeer::StackAsWindowed(QWidget* widget) {
  widget->setProperty(kWindowed, true);
  widget->raise();
}

void QtControlPeer::StackAsPainted(QWidget* widget) {
  QWidget* parent = widget->parentWidget();
  if (parent == nullptr) return;
  // Children are listed from bottom to top, so the first windowed one found is the lowest. With A
  // a label and B a button, a new label C turns A, B, C into A, C, B: above the older label, below
  // the button.
  for (QObject* sibling : parent->children()) {
    auto* siblingWidget = qobject_cast<QWidget*>(sibling);
    if (siblingWidget != nullptr && siblingWidget != widget && siblingWidget->property(kWindowed).toBool()) {
      widget->stackUnder(siblingWidget);
      return;
    }
  }
}

}  // namespace marqel::ui::qt
