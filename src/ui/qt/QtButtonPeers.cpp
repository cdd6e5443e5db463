/*
 * Turns Qt's clicks into ClickEvents for the model and writes captions and check marks back to the
 * widgets. The peers' constructors connect the widget first and end with ApplyAll, which fills it
 * from the model. On a click of a checkable button, Qt changes its own mark first, the model then
 * handles the event, and ApplyChecked last shows what the model decided.
 */
#include "QtButtonPeers.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QSignalBlocker>

#include "QtText.h"
#include "ui/Dispatch.h"
#include "ui/KeyNavigation.h"

namespace marqel::ui::qt {
namespace {

void SetFocusPolicy(QWidget* widget, const TControl& control) {
  widget->setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The arrow keys move to the next radio button of the group and check it (KeyNavigation.h).
class RadioWidget : public QRadioButton {
 public:
  RadioWidget(QWidget* parent, TRadioButton& radio) : QRadioButton(parent), radio_(radio) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
      QRadioButton::keyPressEvent(event);
      return;
    }
    // Down and Right pass true, Up and Left false. Returning without the base call keeps Qt's own
    // arrow handling from moving the focus as well.
    ArrowFrom(radio_, key == Qt::Key_Down || key == Qt::Key_Right,
              [](TControl& next) { QtControlPeer::Focus(next, Qt::TabFocusReason); });
    event->accept();
  }

 private:
  TRadioButton& radio_;
};

}  // namespace

QAbstractButton* NewRadioWidget(QWidget* parent, TRadioButton& radio) { return new RadioWidget(parent, radio); }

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
  // With Qt's exclusion off, a click on a checked radio button unchecks it natively; if the model
  // still has it checked, ApplyChecked puts the mark back.
  QObject::connect(widget, &QAbstractButton::clicked, [this] {
    Deliver(button_, ClickEvent{});
    ApplyChecked();
  });
  ApplyAll();
}

void QtCheckablePeer::ApplyText() { Button()->setText(ToQString(button_.Caption())); }

void QtCheckablePeer::ApplyChecked() {
  // setChecked emits toggled on a change; the blocker silences it until the method ends.
  const QSignalBlocker quiet(Button());
  Button()->setChecked(button_.Checked());
}

}  // namespace marqel::ui::qt
