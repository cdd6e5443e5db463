#include "QtButtonPeers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/Dispatch.h"

namespace ui::qt {
namespace {

QString Latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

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
  StackAsWindowed(widget);
  ApplyAll();
}

void QtButtonPeer::ApplyText() { static_cast<QPushButton*>(Widget())->setText(Latin1(control_.Caption())); }

QtCheckBoxPeer::QtCheckBoxPeer(TCheckBox& box) : QtControlPeer(box, new QCheckBox(ParentWidget(box))), box_(box) {
  auto* widget = static_cast<QCheckBox*>(Widget());
  SetFocusPolicy(widget, box);
  QObject::connect(widget, &QCheckBox::clicked, [this] {
    Deliver(box_, ClickEvent{});
    ApplyChecked();
  });
  StackAsWindowed(widget);
  ApplyAll();
}

void QtCheckBoxPeer::ApplyText() { static_cast<QCheckBox*>(Widget())->setText(Latin1(box_.Caption())); }

void QtCheckBoxPeer::ApplyChecked() {
  auto* widget = static_cast<QCheckBox*>(Widget());
  const QSignalBlocker quiet(widget);
  widget->setChecked(box_.Checked());
}

QtRadioButtonPeer::QtRadioButtonPeer(TRadioButton& radio)
    : QtControlPeer(radio, new QRadioButton(ParentWidget(radio))), radio_(radio) {
  auto* widget = static_cast<QRadioButton*>(Widget());
  widget->setAutoExclusive(false);  // the model excludes siblings
  SetFocusPolicy(widget, radio);
  QObject::connect(widget, &QRadioButton::clicked, [this] {
    Deliver(radio_, ClickEvent{});
    ApplyChecked();
  });
  StackAsWindowed(widget);
  ApplyAll();
}

void QtRadioButtonPeer::ApplyText() { static_cast<QRadioButton*>(Widget())->setText(Latin1(radio_.Caption())); }

void QtRadioButtonPeer::ApplyChecked() {
  auto* widget = static_cast<QRadioButton*>(Widget());
  const QSignalBlocker quiet(widget);
  widget->setChecked(radio_.Checked());
}

}  // namespace ui::qt
