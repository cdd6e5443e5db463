// The conformance cases' driver for the Qt peers, on the offscreen platform: real widgets,
// user actions through QTest and the widgets' own signals.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/conformance/PeerDriver.h"
#include "ui/qt/QtControlPeer.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtWidgetSet.h"

namespace marqel::test {
namespace {

class QtDriver : public PeerDriver {
 public:
  ui::TApplication& Application() override { return application_; }

  // The cases' forms are borderless, so a window's geometry is its outer bounds (the offscreen
  // platform reports a frame around every window, borderless or not).
  ui::TRect NativeBounds(const ui::TControl& control) override {
    const QRect r = Native(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }

  bool NativeShown(const ui::TControl& control) override { return Native(control)->isVisible(); }

  bool NativeChecked(const ui::TControl& control) override {
    // Null for a widget that is no button, so such a control reads as unchecked.
    auto* button = qobject_cast<QAbstractButton*>(Native(control));
    return button != nullptr && button->isChecked();
  }

  bool NativeEnabled(const ui::TControl& control) override { return Native(control)->isEnabled(); }

  std::string NativeText(const ui::TControl& control) override {
    QWidget* widget = Native(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ui::qt::FromQString(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) return ui::qt::FromQString(label->text());
    auto* line = qobject_cast<QLineEdit*>(widget);
    // A composite widget, such as a spin edit's, keeps its text in a line edit inside it.
    if (line == nullptr) line = widget->findChild<QLineEdit*>();
    if (line != nullptr) return ui::qt::FromQString(line->text());
    return ui::qt::FromQString(widget->windowTitle());
  }

  const ui::TControl* Focused(ui::TForm& form) override { return Find(form, QApplication::focusWidget()); }

  // A press and release of the mouse on the button (near its left end, where a check box's box
  // is), through Qt's own event handling.
  void Click(ui::TControl& control) override {
    QWidget* button = Native(control);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
  }

  void TypeAtEnd(ui::TControl& control, const std::string& keys) override {
    QWidget* widget = Native(control);
    // The caret goes to the end without selecting, as typing would replace a selection.
    if (auto* line = widget->findChild<QLineEdit*>()) line->end(false);
    QTest::keyClicks(widget, QString::fromLatin1(keys.c_str()));
  }

  void RequestClose(ui::TForm& form) override { Native(form)->close(); }

  void Focus(ui::TControl& control) override {
    QWidget* window = Native(control)->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the window of " << control.Name() << " is not active";
    Native(control)->setFocus(Qt::OtherFocusReason);
  }

  void PressKey(ui::TForm&, Key key) override {
    switch (key) {
      case Key::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
      case Key::BackTab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); break;
      case Key::Up: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); break;
      case Key::Down: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); break;
    }
  }

  // The box is modal to the application, so no window under it takes input.
  bool TakesInput(ui::TForm& form) override {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal->windowModality() != Qt::ApplicationModal || modal == Native(form)->window();
  }

  bool ErrorBoxShown() override { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }

  void DismissErrorBox() override {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
  }

  bool RunUntil(const std::function<bool()>& done, int milliseconds) override {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      // The condition is tested before the clock, so a limit of 0 still succeeds when it already
      // holds.
      if (clock.elapsed() >= milliseconds) return false;
      QTest::qWait(5);
    }
    return true;
  }

 private:
  static QWidget* Native(const ui::TControl& control) {
    return static_cast<ui::qt::QtControlPeer*>(control.Peer())->Widget();
  }

  static const ui::TControl* Find(const ui::TControl& parent, const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    if (Native(parent) == widget) return &parent;
    for (const ui::TControl* child : parent.Controls()) {
      if (const ui::TControl* found = Find(*child, widget)) return found;
    }
    return nullptr;
  }

  // Declared before the application, which refers to it and so must be destroyed first.
  ui::qt::QtWidgetSet widgets_;
  ui::TApplication application_{widgets_};
};

}  // namespace

std::unique_ptr<PeerDriver> MakePeerDriver() { return std::make_unique<QtDriver>(); }

}  // namespace marqel::test
