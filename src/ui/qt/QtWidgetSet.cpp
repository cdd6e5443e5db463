#include "QtWidgetSet.h"

#include <QApplication>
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
#include "ui/Dispatch.h"
#include "ui/GroupBox.h"
#include "ui/RadioGroup.h"
#include "ui/Timer.h"

namespace ui::qt {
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
    if (timer_.Enabled() && timer_.Interval() > 0) {
      if (!native_.isActive()) native_.start();
    } else {
      native_.stop();
    }
  }

 private:
  TTimer& timer_;
  QTimer native_;
};

template <class Peer, class Control>
std::unique_ptr<ControlPeer> Make(TControl& control) {
  auto* typed = dynamic_cast<Control*>(&control);
  if (typed == nullptr) return nullptr;
  return std::make_unique<Peer>(*typed);
}

}  // namespace

QtWidgetSet::QtWidgetSet() = default;

QtWidgetSet::~QtWidgetSet() { delete errorBox_.data(); }

std::unique_ptr<ControlPeer> QtWidgetSet::CreatePeer(TControl& control) {
  using Factory = std::unique_ptr<ControlPeer> (*)(TControl&);
  // The most derived kinds come first.
  static const Factory factories[] = {
      Make<QtFormPeer, TForm>,         Make<QtSpinEditPeer, TSpinEdit>, Make<QtEditPeer, TEdit>,
      Make<QtMemoPeer, TMemo>,         Make<QtCheckBoxPeer, TCheckBox>, Make<QtRadioButtonPeer, TRadioButton>,
      Make<QtButtonPeer, TButton>,     Make<QtLabelPeer, TLabel>,       Make<QtBevelPeer, TBevel>,
      Make<QtGroupPeer, TGroupBox>,    Make<QtGroupPeer, TRadioGroup>,
  };
  for (Factory factory : factories) {
    if (auto peer = factory(control)) return peer;
  }
  return nullptr;
}

std::unique_ptr<TimerPeer> QtWidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<QtTimerPeer>(timer);
}

void QtWidgetSet::RunLoop() { QApplication::exec(); }

// Qt leaves its loop once control returns to it, after the running handler.
void QtWidgetSet::Quit() { QCoreApplication::exit(0); }

void QtWidgetSet::ShowErrorBox(const std::string& text, const std::string& caption,
                               std::function<void()> onClosed) {
  auto* box = new QMessageBox(QMessageBox::Critical, QString::fromLatin1(caption.c_str()),
                              QString::fromLatin1(text.c_str()), QMessageBox::Ok);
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

int QtWidgetSet::TextWidth(const TFont& font, const std::string& text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromLatin1(text.c_str()));
}

}  // namespace ui::qt
