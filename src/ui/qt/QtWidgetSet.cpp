#include "QtWidgetSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "QtButtonPeers.h"
#include "QtFieldPeers.h"
#include "QtFormPeer.h"
#include "QtGroupPeer.h"
#include "QtLook.h"
#include "QtMemoPeer.h"
#include "QtPaintedPeers.h"
#include "QtText.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/ControlVisitor.h"
#include "ui/Dispatch.h"
#include "ui/GroupBox.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/Timer.h"

namespace marqel::ui::qt {
namespace {

class QtTimerPeer : public TimerPeer {
 public:
  explicit QtTimerPeer(TTimer& timer) : timer_(timer) {
    native_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&native_, &QTimer::timeout, [this] { Deliver(timer_, TimerEvent{}); });
    Changed();
  }
  void Changed() override {
    native_.setInterval(static_cast<int>(timer_.Interval()));
    if (timer_.Running()) {
      if (!native_.isActive()) native_.start();
    } else {
      native_.stop();
    }
  }

 private:
  TTimer& timer_;
  QTimer native_;
};

// The peer of each kind of control: leaving a kind out makes this class abstract, and the
// build fails below.
class QtPeerFactory final : public ControlVisitor {
 public:
  explicit QtPeerFactory(QtWidgetSet& widgets) : widgets_(widgets) {}
  std::unique_ptr<ControlPeer> peer;

  void Visit(TForm& form) override { peer = std::make_unique<QtFormPeer>(form, widgets_); }
  void Visit(TLabel& label) override { peer = std::make_unique<QtLabelPeer>(label, widgets_.TextLines()); }
  void Visit(TBevel& bevel) override { peer = std::make_unique<QtBevelPeer>(bevel); }
  void Visit(TButton& button) override { peer = std::make_unique<QtButtonPeer>(button); }
  void Visit(TCheckBox& box) override {
    peer = std::make_unique<QtCheckablePeer>(box, new QCheckBox(QtControlPeer::ParentWidget(box)));
  }
  void Visit(TRadioButton& radio) override {
    peer = std::make_unique<QtCheckablePeer>(radio, NewRadioWidget(QtControlPeer::ParentWidget(radio), radio));
  }
  void Visit(TEdit& edit) override { peer = std::make_unique<QtEditPeer>(edit); }
  void Visit(TMemo& memo) override { peer = std::make_unique<QtMemoPeer>(memo); }
  void Visit(TSpinEdit& spin) override { peer = std::make_unique<QtSpinEditPeer>(spin); }
  void Visit(TGroupBox& group) override { peer = std::make_unique<QtGroupPeer>(group); }
  void Visit(TRadioGroup& group) override { peer = std::make_unique<QtGroupPeer>(group); }

 private:
  QtWidgetSet& widgets_;
};

}  // namespace

QtWidgetSet::QtWidgetSet()
    : taskBarEntry_([this] { RaiseShownForm(); },
                    [] {
                      if (Application != nullptr && Application->MainForm() != nullptr) {
                        Deliver(*Application->MainForm(), CloseRequestEvent{});
                      }
                    }),
      desktopFont_(QApplication::font()) {
  // A widget starts in the application's font and takes its control's font from the peer a
  // moment later; with the controls' own default here, Qt opens no other font for that moment
  // (a font once opened stays mapped for the program's life, 0.2 MB for the desktop's).
  QApplication::setFont(ToQFont(TFont{}));
}

QtWidgetSet::~QtWidgetSet() {
  delete errorBox_.data();
  QApplication::setFont(desktopFont_);
}

std::unique_ptr<ControlPeer> QtWidgetSet::CreatePeer(TControl& control) {
  QtPeerFactory factory(*this);
  control.Accept(factory);
  return std::move(factory.peer);
}

std::unique_ptr<TimerPeer> QtWidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<QtTimerPeer>(timer);
}

void QtWidgetSet::RunLoop() { QApplication::exec(); }

// Qt leaves its loop once control returns to it, after the running handler.
void QtWidgetSet::Quit() { QCoreApplication::exit(0); }

void QtWidgetSet::ShowErrorBox(const std::string& text, const std::string& caption,
                               std::function<void()> onClosed) {
  auto* box = new QMessageBox(QMessageBox::Critical, ToQString(caption),
                              ToQString(text), QMessageBox::Ok);
  // The error box is the desktop's own kind of window, in the desktop's font.
  box->setFont(desktopFont_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  QObject::connect(box, &QMessageBox::finished, [onClosed = std::move(onClosed)](int) { onClosed(); });
  // Modal to every window of the program, as the platform's error box is; it does not block, so
  // the event loop, and with it the timers, go on underneath.
  box->setWindowModality(Qt::ApplicationModal);
  errorBox_ = box;
  box->show();
}

void QtWidgetSet::Beep() { QApplication::beep(); }

void QtWidgetSet::FormShown(const TForm& form, bool shown) {
  const ShownForms::TaskBarEntry entry = shownForms_.Set(form, shown);
  taskBarEntry_.Show(entry.shown, entry.title);
}

void QtWidgetSet::RaiseShownForm() {
  const TForm* form = shownForms_.Last();
  if (auto* peer = form == nullptr ? nullptr : dynamic_cast<QtFormPeer*>(form->Peer())) peer->Raise();
}

int QtWidgetSet::TextWidth(const TFont& font, const std::string& text) {
  return textLines_.Width(ToQFont(font), ToQString(text));
}

}  // namespace marqel::ui::qt
