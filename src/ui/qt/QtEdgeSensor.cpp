#include "QtEdgeSensor.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace marqel::ui::qt {

class SensorWindow : public QWidget {
 public:
  SensorWindow()
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                             Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setWindowTitle("Marqel edge");
  }

  std::optional<int> TouchedAt() const { return touchedAt_; }

 protected:
  void enterEvent(QEnterEvent* event) override { touchedAt_ = event->globalPosition().toPoint().y(); }
  void mouseMoveEvent(QMouseEvent* event) override { touchedAt_ = event->globalPosition().toPoint().y(); }
  void leaveEvent(QEvent*) override { touchedAt_.reset(); }

 private:
  std::optional<int> touchedAt_;
};

QtEdgeSensor::QtEdgeSensor() : window_(std::make_unique<SensorWindow>()) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect desktop = screen != nullptr ? screen->geometry() : QRect(0, 0, 1, 1);
  window_->setGeometry(desktop.left(), desktop.top(), 1, desktop.height());
  window_->show();
}

QtEdgeSensor::~QtEdgeSensor() = default;

std::optional<int> QtEdgeSensor::TouchedAt() const { return window_->TouchedAt(); }

}  // namespace marqel::ui::qt
