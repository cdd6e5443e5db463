#include "QtFieldPeers.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "QtText.h"
#include "ui/Dispatch.h"

namespace marqel::ui::qt {
namespace {

void SetTextQuietly(QLineEdit* line, const std::string& text) {
  const QString wanted = ToQString(text);
  if (line->text() == wanted) return;
  const QSignalBlocker quiet(line);
  line->setText(wanted);
}

// A spin box whose text is the model's: it validates nothing and converts nothing itself.
class SpinWidget : public QAbstractSpinBox {
 public:
  SpinWidget(QWidget* parent, TSpinEdit& spin) : QAbstractSpinBox(parent), spin_(spin) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textEdited,
            [this](const QString& text) { Deliver(spin_, TextEditedEvent{FromQString(text)}); });
  }
  QLineEdit* Line() const { return lineEdit(); }

  void stepBy(int steps) override { Deliver(spin_, StepEvent{steps}); }
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
  void fixup(QString&) const override {}

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

  // The character goes to the model as its full code point (one outside the Basic Multilingual
  // Plane is two UTF-16 units), never narrowed to Latin-1, which would turn it into a control
  // character or a "?" that the filter cannot tell from the real one.
  void keyPressEvent(QKeyEvent* event) override {
    const QList<uint> typed = event->text().toUcs4();
    const bool withCtrlOrAlt = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (typed.size() == 1 && TSpinEdit::OffersKey(typed[0], withCtrlOrAlt)) {
      if (!Deliver(spin_, KeyCharEvent{static_cast<char32_t>(typed[0])})) return;
    }
    QAbstractSpinBox::keyPressEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QAbstractSpinBox::focusOutEvent(event);
    Deliver(spin_, FocusLostEvent{});
  }

 private:
  TSpinEdit& spin_;
};

}  // namespace

QtEditPeer::QtEditPeer(TEdit& edit) : QtControlPeer(edit, new QLineEdit(ParentWidget(edit))), edit_(edit) {
  auto* line = static_cast<QLineEdit*>(Widget());
  QObject::connect(line, &QLineEdit::textEdited,
                   [this](const QString& text) { Deliver(edit_, TextEditedEvent{FromQString(text)}); });
  ApplyAll();
}

void QtEditPeer::ApplyText() { SetTextQuietly(static_cast<QLineEdit*>(Widget()), edit_.Text()); }

void QtEditPeer::ApplyStyle() {
  QtControlPeer::ApplyStyle();
  auto* line = static_cast<QLineEdit*>(Widget());
  line->setReadOnly(edit_.ReadOnly());
  line->setFrame(edit_.Border());
  line->setFocusPolicy(edit_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  line->setTextMargins(0, 0, 0, 0);
}

QtSpinEditPeer::QtSpinEditPeer(TSpinEdit& spin)
    : QtControlPeer(spin, new SpinWidget(ParentWidget(spin), spin)), spin_(spin) {
  ApplyAll();
}

void QtSpinEditPeer::ApplyText() { SetTextQuietly(static_cast<SpinWidget*>(Widget())->Line(), spin_.Text()); }

}  // namespace marqel::ui::qt
