#include "QtEdgeSensor.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "ui/LeftmostMonitor.h"

namespace marqel::ui::qt {
namespace {

// The leftmost screen's place on the desktop; a single pixel at 0, 0 without a screen.
QRect LeftmostScreen() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  std::vector<TRect> places;
  for (const QScreen* screen : screens) {
    const QRect place = screen->geometry();
    places.push_back(TRect{place.x(), place.y(), place.width(), place.height()});
  }
  const auto left = LeftmostMonitor(places);
  return left ? screens[static_cast<qsizetype>(*left)]->geometry() : QRect(0, 0, 1, 1);
}

}  // namespace

class SensorWindow : public QWidget {
 public:
  SensorWindow()
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                             Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt reports motion only while a button is held, and the height would stay
    // at the point of entry.
    setMouseTracking(true);
    setWindowTitle("Marqel edge");
  }

  std::optional<QPoint> TouchedAt() const { return touchedAt_; }

  // Along the leftmost screen's left edge, its whole height. A compositor may keep feeling the
  // pointer where an override-redirect window was mapped, so a move maps it afresh.
  void PlaceOnTheLeftmostScreen() {
    const QRect screen = LeftmostScreen();
    const QRect place(screen.left(), screen.top(), 1, screen.height());
    if (place == geometry()) return;
    const bool shown = isVisible();
    if (shown) hide();
    setGeometry(place);
    if (shown) show();
  }

 protected:
  void enterEvent(QEnterEvent* event) override { touchedAt_ = event->globalPosition().toPoint(); }
  void mouseMoveEvent(QMouseEvent* event) override { touchedAt_ = event->globalPosition().toPoint(); }
  void leaveEvent(QEvent*) override { touchedAt_.reset(); }

 private:
  std::optional<QPoint> touchedAt_;
};

QtEdgeSensor::QtEdgeSensor() : window_(std::make_unique<SensorWindow>()) {
  SensorWindow* window = window_.get();
  const auto follow = [window](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, window, [window] { window->PlaceOnTheLeftmostScreen(); });
  };
  for (QScreen* screen : QGuiApplication::screens()) follow(screen);
  auto* application = qGuiApp;
  QObject::connect(application, &QGuiApplication::screenAdded, window, [window, follow](QScreen* screen) {
    follow(screen);
    window->PlaceOnTheLeftmostScreen();
  });
  // The screen that goes is still in the list while this is said: place the sensor once it is out.
  QObject::connect(application, &QGuiApplication::screenRemoved, window,
                   [window] { window->PlaceOnTheLeftmostScreen(); }, Qt::QueuedConnection);
  window->PlaceOnTheLeftmostScreen();
  window->show();
}

QtEdgeSensor::~QtEdgeSensor() = default;

std::optional<QPoint> QtEdgeSensor::TouchedAt() const { return window_->TouchedAt(); }

}  // namespace marqel::ui::qt
