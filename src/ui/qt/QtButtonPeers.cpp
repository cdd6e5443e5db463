#include "QtButtonPeers.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "QtText.h"
#include "ui/Dispatch.h"

namespace ui::qt {
namespace {

void SetFocusPolicy(QWidget* widget, const TControl& control) {
  widget->setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

QtButtonPeer::QtButtonPeer(TButton& button) : QtControlPeer(button, new QPushButton(ParentWidget(button))) {
  auto* widget = static_cast<QPushButton*>(Widget());
  // The heading buttons are 15 pixels square: no padding, or the caption is clipped.
  widget->setStyleSheet("QPushButton { padding: 0px; }");
  SetFocusPolicy(widget, button);
  QObject::connect(widget, &QPushButton::clicked, [&button] { Deliver(button, ClickEvent{}); });
  ApplyAll();
}

void QtButtonPeer::ApplyText() { static_cast<QPushButton*>(Widget())->setText(ToQString(control_.Caption())); }

QtCheckablePeer::QtCheckablePeer(TButtonControl& button, QAbstractButton* widget)
    : QtControlPeer(button, widget), button_(button) {
  widget->setAutoExclusive(false);
  SetFocusPolicy(widget, button);
  QObject::connect(widget, &QAbstractButton::clicked, [this] {
    Deliver(button_, ClickEvent{});
    ApplyChecked();
  });
  ApplyAll();
}

void QtCheckablePeer::ApplyText() { Button()->setText(ToQString(button_.Caption())); }

void QtCheckablePeer::ApplyChecked() {
  const QSignalBlocker quiet(Button());
  Button()->setChecked(button_.Checked());
}

}  // namespace ui::qt
